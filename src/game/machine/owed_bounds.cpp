/*
 * Works out the largest amounts that one owed record may hold, from the pool size, the prize
 * tables and the tunables. Counters and Tips each take the maximum over their sources, so a new
 * source with a larger prize must be added to its list. Nothing is kept between calls.
 */
#include "game/machine/owed_bounds.h"

#include "game/cards/cards.h"
#include "game/challenge/challenge.h"
#include "game/charms/charms.h"
#include "game/machine/piece_pool.h"
#include "game/plinko/plinko_game.h"
#include "game/state/tuning.h"
#include "game/wheels/wheel_prizes.h"

#include <algorithm>

namespace brinkfall {
namespace {

// Never gives less than 1, even for zero or negative time: 2.5 s gives 2500, and 0 s gives 1.
int msOf(float seconds) {
    return int(std::clamp(seconds * 1000, 1.f, float(std::numeric_limits<int>::max())));
}

} // namespace

OwedBounds owedBounds() {
    OwedBounds bounds{
        // No prize drops more than the pools hold.
        .pieces = PiecePool::largest,
        .counters = std::max({_Challenge.largestCountersPrize(), _Popon._POPONOFFER_COUNTERS_ADD,
                              largestWheelPrize(WheelPrize::Counters), plinkoWinnings(false)}),
        .tips =
            std::max({_Question._QUESTION_PRIZE_DEF_1, _Question._QUESTION_PRIZE_DEF_2, _Question._QUESTION_PRIZE_DEF_3,
                      largestWheelPrize(WheelPrize::Tips), _Prospinner._PAY_PRO_SPINNER_COST, plinkoWinnings(true)}),
        .isCard = [](int code) { return _Cartas.cardOf(code) != nullptr; },
    };
    // The others are paid as they start.
    bounds.boosterRuns.fill(1);
    // Walls and bouncers are bounded by running time in milliseconds, including what the charms
    // add.
    bounds.boosterRuns[size_t(indexOf(BoosterKind::Walls))] = msOf(_Wall._WALL_BOOST_TIME + _Charm.extraWallTime);
    bounds.boosterRuns[size_t(indexOf(BoosterKind::Bouncer))] =
        msOf(_Bouncer._BOUNCER_BOOST_TIME + _Charm.extraBouncerTime);
    // Counted in times, not milliseconds, and at least 1 whatever the tunable says.
    bounds.boosterRuns[size_t(indexOf(BoosterKind::Bulldozer))] = std::max(_Dozer._PUSHER_DOZER_MAX_TIMES, 1);
    bounds.sideGames[size_t(indexOf(SideGame::Plinko))] = plinkoRecordOfAGame();
    bounds.sideGames[size_t(indexOf(SideGame::Claw))] = std::max(_Garra._COINS_CLAW_GAME, 1);
    bounds.sideGames[size_t(indexOf(SideGame::DailyWheel))] = 1;
    return bounds;
}

} // namespace brinkfall
