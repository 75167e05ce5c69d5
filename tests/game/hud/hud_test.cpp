/*
 * Plays a started game with a paused machine and checks what the HUD shows and pays over time:
 * messages, flying icons, the curtain and the pit effects. A flight credits the bank as its icons
 * arrive, so the tests compare the state before, during and after it. The pause matters because a
 * piece falling into the tray would change the same counters.
 */
#include "engine/scene/node.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/pit_effects.h"
#include "game/hud/presentations.h"
#include "game/machine/machine_script.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

class GameScreen : public Journey {
protected:
    void SetUp() override {
        saveVeteran(1, {{"counterBank", 100}, {"tipsBank", 0}});
        start();
        // Nothing falls into the tray while the machine stands still.
        machine().PauseGame();
        wait(3);
    }

    static void fly(int count, Picture sprite) { canvas().EfectoCoinsCanvas(count, {0, 600}, {0, -900}, sprite); }

    long timesSeen(const std::string& text) { return std::ranges::count(player().texts(), text); }
};

TEST_F(GameScreen, AMessageRestartsInPlaceOfItsCopyAndAFourthWaitsForASlot) {
    // Five requests meet three slots. The second Wall takes over the first one's place, Cascade
    // and Bouncer fill the others, and Bulldozer is shown once a slot has come free, here by 3 s.
    for (const Toast toast : {Toast::Wall, Toast::Wall, Toast::Cascade, Toast::Bouncer, Toast::Bulldozer})
        canvas().AddPoolAnimacion(toast);
    wait(1);
    EXPECT_EQ(timesSeen("Walls up!"), 1);
    EXPECT_TRUE(sees("Bouncer!"));
    EXPECT_FALSE(sees("Bulldozer!"));
    wait(2);
    EXPECT_FALSE(sees("Walls up!"));
    EXPECT_TRUE(sees("Bulldozer!"));
    canvas().DetenerPoolAnimation();
    EXPECT_FALSE(sees("Bulldozer!"));
}

TEST_F(GameScreen, FlightsThatShareIconsPayExactlyTheirCounts) {
    const PlayState before = state();
    fly(50, CoinFly::coinNormalMaterial);
    wait(0.3);
    EXPECT_EQ(state().counters, before.counters);
    // This flight needs icons that the first one still uses, so part of the 50 is paid early; the
    // final totals must still be exactly 50 and 7.
    fly(7, CoinFly::tipNormalMaterial);
    EXPECT_GT(state().counters, before.counters) << "icons that are needed again arrive at once";
    fly(5, art::icons::star);
    wait(6);
    EXPECT_EQ(state().counters, before.counters + 50);
    EXPECT_EQ(state().tips, before.tips + 7);
}

TEST_F(GameScreen, APrizeInFlightIsPaidOnceWhenTheGameIsMinimisedOrClosed) {
    const PlayState before = state();
    fly(40, CoinFly::coinNormalMaterial);
    wait(1);
    player().background(1);
    // Long enough for the rest of the flight to land, so a second payment would show up as more
    // than 40.
    wait(5);
    EXPECT_EQ(state().counters, before.counters + 40);

    fly(12, CoinFly::tipNormalMaterial);
    wait(0.2);
    quit();
    EXPECT_EQ(saved("tipsBank"), StoredValue(before.tips + 12));
}

TEST_F(GameScreen, TheCurtainCoversTheScreenWhileScenesAreSwapped) {
    std::string steps;
    // An empty button list means that nothing can be pressed, which is when scenes may be swapped.
    _Animation.Cortinas([&] { steps += player().buttons().empty() ? "covered " : "open "; },
                        [&] { steps += "parting"; });
    wait(2);
    EXPECT_EQ(steps, "covered parting");
    EXPECT_TRUE(canClick("shopButton"));
}

TEST_F(GameScreen, PitEffectsBeyondTheGroupAreDroppedAndTheGroupComesFreeAgain) {
    const auto busy = [] {
        return std::ranges::count_if(_Efectos.efectosTipFosa, [](const auto& effect) { return effect.root->active; });
    };
    // Nine calls can fill the group only while it holds nine effects or fewer.
    for (int i = 0; i < 9; ++i)
        _Efectos.EfectoFosaTip(Vec3(0));
    EXPECT_EQ(busy(), std::ssize(_Efectos.efectosTipFosa));
    wait(2.1);
    EXPECT_EQ(busy(), 0);
}

} // namespace
} // namespace brinkfall
