/*
 * Opens the menus, the update message and the badges at chosen levels and checks which buttons can
 * be reached. A level stands for the features unlocked by it, so tests pick the level and then
 * compare the button names. Opening a menu pauses the machine and closing it frees it, which the
 * tests use as the sign that a tap was obeyed.
 */
#include "engine/ui/widget.h"
#include "game/boosters/booster_inventory.h"
#include "game/menus/badges.h"
#include "game/menus/main_menu.h"
#include "game/state/estatica.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

using testing::ElementsAre;

class Menus : public Journey {
protected:
    void startAt(int level, const StoredValues& more = {}) {
        saveVeteran(level, more);
        start();
        wait(1);
    }

    std::vector<std::string> reachable() {
        // Gives a panel that has just opened or closed time to come to rest, so that its buttons
        // can be listed.
        wait(0.6);
        std::vector<std::string> names;
        for (const Spot& spot : player().buttons())
            names.push_back(spot.name);
        return names;
    }
};

TEST_F(Menus, SubMenusOfferWhatTheLevelHasUnlockedAndCloseBackToTheMachine) {
    startAt(4);
    const struct {
        const char* opener;
        std::vector<std::string> buttons;
    } menus[] = {
        {"menuCollectionButton", {"charmsButton", "cardCollectionButton", "subpanelCollectionMenuCerrar"}},
        {"challengeMenuButton", {"dailyChallengeButton", "subpanelChallengeMenuCerrar"}},
        {"gameCollectionButton", {"proSpinnerButton", "subpanelGameMenuCerrar"}},
    };
    for (const auto& menu : menus) {
        click(menu.opener);
        EXPECT_EQ(reachable(), menu.buttons);
        EXPECT_TRUE(state().paused);
        click(menu.buttons.back());
        waitUntilFree();
    }
}

TEST_F(Menus, TheMainButtonsRefuseWhileClicksAreBlocked) {
    startAt(1);
    Estatica.b_CanClick = false;
    click("gameCollectionButton");
    wait(1);
    // An opened menu would have paused the machine, so this shows that the tap was refused.
    EXPECT_FALSE(state().paused);
}

TEST_F(Menus, AHighlightLeavesOnlyTheWayToTheNewFeatureOpen) {
    startAt(5);
    _CanvasMainmenu.ResaltaBotonPiggyBank();
    EXPECT_THAT(reachable(), ElementsAre("menuCollectionButton"));
    click("menuCollectionButton");
    EXPECT_THAT(reachable(), ElementsAre("piggyBankButton"));
}

TEST_F(Menus, HammeringTheUpdateMessageGivesOneOfEachBoosterOnce) {
    startAt(3);
    const int before = _Booster.inventario[0].cantidad;
    _CanvasMainmenu.OpenMensajeUpdate();
    wait(0.25);
    EXPECT_FALSE(canClick("botonPanelinfo")) << "the button sleeps at first, and looks it";
    wait(0.2);
    click("botonPanelinfo");
    EXPECT_TRUE(sees("We've popped one of each")) << "awake, it takes the first tap";
    EXPECT_FALSE(canClick("botonPanelinfo")) << "and sleeps again for the next page";
    // Taps at the first chance every time: a frame is run only when the button can't be clicked,
    // so its sleeping spells are waited out.
    for (int tap = 0; tap < 90; ++tap)
        if (!player().click("botonPanelinfo"))
            player().runFrame();
    EXPECT_FALSE(canClick("botonPanelinfo"));
    EXPECT_EQ(_Booster.inventario[0].cantidad, before + 1);
}

TEST_F(Menus, BadgesLoadFromAnOlderSaveAndSkipWhatIsMalformed) {
    CapturedWarnings warnings;
    // The first string has five values with an unreadable second one, whereas the save at the
    // close writes six. The readable values around a bad one still light their badges.
    startAt(1, {{"notificacionesCadena", "1,x,0,0,2"}, {"notificacionesCategoriaCartas", "0,?,1"}});
    const CanvasNotificacionController& icons = _CanvasNotificacion.icons;
    EXPECT_TRUE(icons.iconoBotonChallenge->active);
    EXPECT_TRUE(icons.iconoSubmenuCartas->active);
    EXPECT_EQ(_CanvasNotificacion.lastEventCharmIndex, 0);
    EXPECT_THAT(warnings.take(), testing::HasSubstr("notificacionesCadena"));

    _Events.CharmPanelOpened();
    EXPECT_FALSE(icons.iconoSubmenuCharms->active);
    quit();
    // The second value is the claw, which is ready at every start.
    EXPECT_EQ(saved("notificacionesCadena"), StoredValue("1,1,0,0,0,-1"));
}

TEST_F(Menus, NoBadgeShowsForALockedClawOrASeenPiggyBank) {
    startAt(7);
    _CanvasNotificacion.AddNotificacion(Badge::Garra);
    EXPECT_FALSE(_CanvasNotificacion.icons.iconoBotonGames->active);

    // Marks the Charming bank as seen, so the event below raises no badge. The Standard one is
    // unmarked and does.
    _CanvasNotificacion.notificacionesPiggybankArray[2] = 2;
    _Events.PiggybankDisponible(PiggyKind::Charming);
    EXPECT_FALSE(_CanvasNotificacion.icons.iconoSubmenuPiggybank->active);
    _Events.PiggybankDisponible(PiggyKind::Standard);
    // Unlike the charms badge, which goes when its panel opens, this one stays on.
    _Events.PiggybankPanelOpened();
    EXPECT_TRUE(_CanvasNotificacion.icons.iconoSubmenuPiggybank->active);
}

} // namespace
} // namespace brinkfall
