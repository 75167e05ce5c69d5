/*
 * Follows trophies from counted progress, through the queue of those that reached a target, to
 * their presentation and payment in the trophy room. Progress is added straight on the machine;
 * opening the room then works through the queue, raising levels and paying counters. Several tests
 * stop the game at a set second of that presentation and start it again, so their waits depend on
 * its timing.
 */
#include "engine/ui/scroll_view.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/trophies/achievements.h"
#include "game/trophies/trophy_room_view.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

using enum Tipos_trofeos;
using testing::ElementsAre;

constexpr std::string_view back = "flechaAtrasAchievements";

class TrophyJourney : public Journey {
protected:
    // The default level is the one that unlocks trophies; below it, added progress is ignored.
    void startWith(const StoredValues& values = {}, int level = trophyUnlockLevel) {
        saveVeteran(level, values);
        start();
    }

    void openRoom() {
        click("challengeMenuButton");
        click("trophiesButton");
        waitUntil([] { return canvas().achivementsPanel->active; });
    }

    void leaveRoom() {
        click(back);
        waitUntilFree();
        EXPECT_EQ(state().view, "machine");
    }

    // Drags leftwards from x = 400, so 500 pixels end at x = -100, and holds still for half a
    // second before letting go.
    void dragShelf(float pixels) {
        Canvas& screen = stage().canvas;
        screen.press({400, -400});
        screen.move({400 - pixels, -400});
        wait(0.5);
        screen.release({400 - pixels, -400});
    }

    // Looks a trophy up by its id, which starts at 1, whereas the carousel's array starts at 0: id
    // 3 is trofeosGO[2].
    static AchievementStatus status(int id) { return *Estatica.GetAchievementStatus(id); }
    static bool badgeIsLit() { return _CanvasNotificacion.icons.iconoBotonChallenge->active; }
};

TEST_F(TrophyJourney, ATrophyThatPassesItsTargetIsQueuedOnceAndPresentedForEachLevel) {
    startWith();
    machine().AgregarProgresoAchievement(Big_Tipper, 4);
    EXPECT_FALSE(badgeIsLit());
    machine().AgregarProgresoAchievement(Big_Tipper, 22);
    machine().AgregarProgresoAchievement(Big_Tipper, 1);
    // The second addition passes the target and the third comes while the trophy waits, so it must
    // not be queued twice.
    EXPECT_THAT(_Achievements.colaDesbloqueo, ElementsAre(Big_Tipper));
    EXPECT_TRUE(badgeIsLit());

    openRoom();
    const int before = state().counters;
    wait(20);
    // Two levels are presented one after the other, and the way back stays shut until both are
    // done.
    EXPECT_FALSE(canClick(back) || badgeIsLit());
    wait(2);
    // 4 + 22 + 1 makes 27. Level 1 takes 5 and level 2 takes 20, which leaves 2 towards the 45 of
    // level 3.
    EXPECT_EQ(status(2), (AchievementStatus{.id = 2, .level = 3, .exp = 2}));
    const int perLevel = _Achievements.describe(Big_Tipper).completionRewardValue;
    // A new level pays its own number times the base reward: twice for level 2, three times for
    // level 3.
    EXPECT_EQ(state().counters - before, perLevel * 2 + perLevel * 3);
    EXPECT_TRUE(sees("Level 3") && sees("See 45 Big Tips"));
    leaveRoom();
}

TEST_F(TrophyJourney, AKillBeforeTheNewLevelPresentsItAgainAndOneAfterItDoesNot) {
    startWith();
    machine().AgregarProgresoAchievement(Big_Tipper, 5);
    machine().AgregarProgresoAchievement(Silver_Surfer, 10);
    // Stopped after 2.0 seconds, the first trophy has not risen and both stay queued. Stopped
    // after 2.6 in the second round, it has risen and left the queue.
    for (const auto& [seconds, stored] : {std::pair{2.0, "Big_Tipper,Silver_Surfer,"}, {2.6, "Silver_Surfer,"}}) {
        openRoom();
        wait(seconds);
        quit();
        EXPECT_EQ(saved("achievementsTrofeos"), StoredValue(stored));
        start();
        EXPECT_TRUE(badgeIsLit());
    }
    // Presented twice but raised once: level 2, not 3.
    EXPECT_EQ(status(2).level, 2);
}

TEST_F(TrophyJourney, AQuitBetweenTheNewLevelAndItsPaymentPaysAtTheNextStart) {
    startWith();
    machine().AgregarProgresoAchievement(Big_Tipper, 5);
    // Noted before the room opens, so the reward counts whenever it is paid.
    const int before = state().counters;
    openRoom();
    // Four seconds fall after the level has risen and before its counters are paid.
    wait(4);
    quit();
    start();
    EXPECT_EQ(status(2).level, 2);
    const int paid = _Achievements.describe(Big_Tipper).completionRewardValue * 2;
    EXPECT_EQ(state().counters - before, paid);
    // A second restart shows that the debt was cleared when it was paid.
    quit();
    start();
    EXPECT_EQ(state().counters - before, paid) << "paid once";
}

TEST_F(TrophyJourney, ADamagedSaveLosesOnlyWhatCannotBeRead) {
    startWith({{"achievementsTrofeos", "Big_Tipper,Junk, ,nulo,Charm_Saver,"},
               {"statusAchievements", R"({"Items":[{"id":1,"level":"x","exp":3},{"id":3,"level":12,"exp":7}]})"}},
              trophyUnlockLevel - 1);
    // Unknown and blank names are dropped, while the readable ones around them keep their order.
    EXPECT_THAT(_Achievements.colaDesbloqueo, ElementsAre(Big_Tipper, Charm_Saver));
    // A level that is no number discards the whole entry, its exp of 3 included.
    EXPECT_EQ(status(1), AchievementStatus{.id = 1});
    // The trophy shows at most level 10, though the stored 12 is kept, as the status below
    // confirms.
    EXPECT_EQ(canvas().trophyRoom->carousel.trofeosGO[2]->getLevelTrofeo(), 10);

    machine().AgregarProgresoAchievement(Big_Spenders, 1);
    EXPECT_EQ(status(3), (AchievementStatus{.id = 3, .level = 12, .exp = 7})) << "nothing counts before the unlock";
}

TEST_F(TrophyJourney, TheShelfSnapsAndLightsOnlyOnceTheDraggingIsOver) {
    startWith();
    openRoom();
    wait(0.5);
    EXPECT_EQ(state().view, "trophies");
    const TrophyRoomView& room = *canvas().trophyRoom;
    dragShelf(500);
    wait(0.3);
    dragShelf(700);
    // The second drag began 0.3 seconds after the first, so the shelf must not have settled on a
    // trophy in between, nor yet after this one.
    EXPECT_FALSE(canClick("buttonTrofeoTitle") || room.carousel.trofeosGO[1]->lightON.active);
    wait(1);
    // The two drags add up to 1200 pixels, and the shelf comes to rest exactly on index 3.
    EXPECT_FLOAT_EQ(room.carousel.xTrofeos, 3 * TrophyCarousel::spacing);
    EXPECT_TRUE(room.carousel.trofeosGO[3]->lightON.active);

    click("buttonTrofeoTitle");
    wait(0.4);
    // The title leads to the same trophy in the list, marked and scrolled to the middle.
    EXPECT_TRUE(room.list.minipanelesAchivements[3].marker.active);
    EXPECT_NEAR(room.list.verticalTrofeosScroll.progress(), 0.5, 0.01);
    leaveRoom();
}

TEST_F(TrophyJourney, TheIntroductionLeadsBackToARunningMachine) {
    // The save stands just short of the unlock level, so the level is reached in play and the
    // introduction is due.
    saveAboutToReach(trophyUnlockLevel);
    start();
    click("levelUpPanelButton");
    openRoom();
    wait(1);
    EXPECT_TRUE(sees("Track your progress"));
    // The introduction must be dismissed first; until then the way back is shut.
    EXPECT_FALSE(canClick(back));
    click("botonPanelinfo");
    leaveRoom();

    openRoom();
    // The introduction is shown on the first visit only.
    EXPECT_FALSE(sees("Track your progress"));
    leaveRoom();
}

} // namespace
} // namespace brinkfall
