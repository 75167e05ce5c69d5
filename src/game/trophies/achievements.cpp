/*
 * Raises trophies one at a time through a queue that outlives a restart. `isDue` tells whether a
 * kind may join it, `ReproducirCola` moves the front one to `underWay` and starts its level-up,
 * and `raiseLevel` spends the experience, books the reward and cards, and queues the kind again if
 * it is still due. `takeReward` then hands out the sum. Level and experience live in the statuses
 * that `Estatica` gives out, while `Save` and `Load` keep the queue and the owed reward in the
 * preferences.
 */
#include "game/trophies/achievements.h"

#include "art/icons.h"
#include "art/trophies.h"
#include "game/cards/cards.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/theme.h"
#include "game/menus/badges.h"
#include "game/state/estatica.h"
#include "game/state/parsing.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/trophies/trophy_progress.h"
#include "platform/preferences.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr std::string_view queueKey = "achievementsTrofeos";
constexpr std::string_view rewardKey = "achievementsRewardOwed";

/// A multiple of every step that leaves an int room for the rounding.
constexpr double highestTarget = 2'000'000'000;

} // namespace

std::array<AchievementDescription, trophyCount> Achievements::trophyRows() {
    using namespace art::icons;
    const Medal rareCharm{art::trophies::rare_charm_collector, Hue::Purple};
    const Medal charmSaver{art::trophies::charm_saver, Hue::Blue};
    // clang-format off
    return {{
        {1, "Counter collector", "Tip xx Counters into the Win Zone", 2, 50, 100, 1.55f, Kind::Counter_collector, 100,
         {counter_pile, Hue::Blue}},
        {2, "Big Tipper", "See xx Big Tips", 5, 5, 10, 2, Kind::Big_Tipper, 5, {big_tip, Hue::Coral}},
        {3, "Big Spenders", "Drop xx Counters into the Machine", 2, 200, 100, 1.2f, Kind::Big_Spenders, 100,
         {counter, Hue::Green}},
        {4, "Drop Zone completer", "Light all Drop Zone pins xx times", 10, 2, 10, 0.5f, Kind::Drop_Zone_completer, 1,
         {plinko, Hue::Teal}},
        {5, "Super Spinner", "Play xx Spinner games", 20, 5, 10, 0.8f, Kind::Super_Spinner, 5, {games, Hue::Purple}},
        {6, "Silver Surfer", "Tip xx Silver Counters", 20, 10, 10, 1.5f, Kind::Silver_Surfer, 10,
         {counter_silver, Hue::Blue}},
        {7, "Rare Charm collector", "Collect xx Rare Charms", 5, 5, 10, 1, Kind::Rare_Charm_collector, 5, rareCharm},
        {8, "Booster Surger", "Use xx Boosters", 10, 10, 100, 1, Kind::Booster_Surger, 10, {boosters, Hue::Teal}},
        {9, "Charm Saver", "Save xx Charms from the gutter", 20, 2, 10, 0.5f, Kind::Charm_Saver, 1, charmSaver},
        {10, "Butter Fingers", "Lose xx Charms into the gutter", 5, 10, 10, 1, Kind::Butter_Fingers, 10,
         {hand, Hue::Pink}},
    }};
    // clang-format on
}

// Searches by id, not by position, and gives null for an unknown one. The pointer leads into the
// table of `_Achievements`.
const AchievementDescription* TrophyProgress::GetAchievementDescriptionByID(int id) const {
    const auto& trophies = _Achievements._ACHIEVEMENT_DESCRIPTIONS;
    const auto found = std::ranges::find(trophies, id, &AchievementDescription::id);
    return found == trophies.end() ? nullptr : &*found;
}

// The reward grows with the current level: a value of 5 at level 3 gives 15. The product is taken
// in 64 bits and then saturated to an int. An unknown id gives 0.
int TrophyProgress::GetCompletitionReward(int id) {
    const AchievementDescription* trophy = GetAchievementDescriptionByID(id);
    const AchievementStatus* status = GetAchievementStatus(id);
    int reward = 0;
    if (trophy && status)
        addSaturating(reward, std::int64_t(trophy->completionRewardValue) * status->level);
    return reward;
}

// Computes threshold × level^power, rounded to the nearest multiple of the step, which must not be
// 0. A threshold of 50 with power 1.55 and step 100 gives 146 at level 2, then (146 + 50) / 100 *
// 100 = 100.
int TrophyProgress::GetTresholdAchievement(int id) {
    const AchievementDescription* trophy = GetAchievementDescriptionByID(id);
    const AchievementStatus* status = GetAchievementStatus(id);
    if (!trophy || !status || trophy->threshold <= 0)
        return 0;
    const double exact = trophy->threshold * std::pow(double(status->level), double(trophy->powValue));
    const int step = trophy->targetStep;
    // The cap comes before the cast, since a double beyond the range of int cannot be converted.
    return (int(std::fmin(exact, highestTarget)) + step / 2) / step * step;
}

// Does not look for duplicates; `isDue` is what refuses a kind that is already waiting.
void Achievements::AddColaDesbloqueo(Kind kind) {
    colaDesbloqueo.push_back(kind);
    Save();
}

void Achievements::ReproducirCola() {
    if (colaDesbloqueo.empty())
        return;
    // Set before the level-up starts, so that `isDue` refuses this kind meanwhile and `Save` still
    // writes it after it has left the queue.
    underWay = colaDesbloqueo.front();
    colaDesbloqueo.erase(colaDesbloqueo.begin());
    Estatica.b_SubiendoLevelTrofeo = true;
    SubirLevelAchievement(*underWay);
    Save();
}

bool Achievements::isDue(Kind kind) const {
    const int id = describe(kind).id;
    // The target must be tested first: it is above 0 only if the status exists, which the next
    // test dereferences.
    const int target = Estatica.GetTresholdAchievement(id);
    // A target of nothing would be reached again after every level-up.
    return target > 0 && Estatica.GetAchievementStatus(id)->exp >= target && underWay != kind &&
           std::ranges::count(colaDesbloqueo, kind) == 0;
}

// Needs a status for this kind. The order matters: the target is read at the old level and the
// reward at the new one. With 130 experience and a target of 100 at level 1, 30 is left, the level
// becomes 2 and twice the reward value is owed.
void Achievements::raiseLevel(Kind kind) {
    const int id = describe(kind).id;
    AchievementStatus& status = *Estatica.GetAchievementStatus(id);
    // The target may have been raised since the trophy was queued.
    status.exp = std::max(0, status.exp - Estatica.GetTresholdAchievement(id));
    addSaturating(status.level, 1);
    addSaturating(rewardOwed, Estatica.GetCompletitionReward(id));
    std::ranges::copy(_Cartas.oweCards(CardEvent::TROFEO, 1), std::back_inserter(cardsOwed));
    play().SaveGame();

    // Cleared first, or `isDue` would refuse this kind. Experience left over may already reach the
    // next target, and the kind then waits behind the others.
    underWay.reset();
    if (isDue(kind))
        colaDesbloqueo.push_back(kind);
    Save();
}

int Achievements::takeReward() {
    // Zeroed before saving, so that the key is removed and the sum is not handed out again after a
    // restart.
    const int reward = std::exchange(rewardOwed, 0);
    Save();
    return reward;
}

void Achievements::Save() const {
    // A missing key reads back as 0 in `Load`.
    if (rewardOwed > 0)
        prefs().setInt(rewardKey, rewardOwed);
    else
        prefs().remove(rewardKey);
    std::string text;
    // The one under way goes first, so that `Load` puts it back at the front and its level-up
    // starts over.
    if (underWay)
        text.append(wireText(*underWay)) += ',';
    for (const Kind kind : colaDesbloqueo)
        text.append(wireText(kind)) += ',';
    prefs().setString(queueKey, text);
}

void Achievements::Load() {
    colaDesbloqueo.clear();
    underWay.reset();
    rewardOwed = storedCount(rewardKey);
    const auto text = storedText(queueKey);
    if (!text)
        return;
    for (const std::string_view name : split(*text, ',')) {
        // The last comma leaves an empty piece, which is skipped silently. An unknown name, or
        // that of `nulo`, is warned of and dropped while the rest still loads.
        if (const Kind kind = fromWireText<Kind>(name).value_or(Kind::nulo); kind != Kind::nulo)
            colaDesbloqueo.push_back(kind);
        else if (!name.empty() && name != " ")
            warnOfBadValue(queueKey, name);
    }
    // A presentation that was cut short has cleared the badge already.
    if (!colaDesbloqueo.empty() && _CanvasNotificacion.notificacionesTrofeos == 0)
        _Events.TrofeosDisponibles();
    canvas().PaintAchievementPanel();
}

} // namespace brinkfall
