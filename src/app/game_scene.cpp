/*
 * Builds the components of the playable scene, then starts it. The constructor allocates one
 * Components, whose Core base is finished before its own members, so the machine and the canvas
 * exist when the panels, side games and platform parts are built. Only then do the Start calls
 * run, and from there the stage's frames update the gate. Destruction runs the other way, with
 * Core last. Going to the background and back is passed on to the machine alone.
 */
#include "app/game_scene.h"

#include "game/ads/ad_components.h"
#include "game/ads/social_sdk.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/cards/cards_panel.h"
#include "game/challenge/gift_box.h"
#include "game/claw/claw_game.h"
#include "game/config/key_registry.h"
#include "game/config/startup_gate.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/pictures_ahead.h"
#include "game/hud/pit_effects.h"
#include "game/kit/layers.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/debug_panel.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/menus/sub_menus.h"
#include "game/piggy_banks/hammers.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/plinko/plinko_game.h"
#include "game/prompts/notification_system.h"
#include "game/prompts/save_notice.h"
#include "game/screen/notch.h"
#include "game/shop/purchase_manager.h"
#include "game/shop/shop_panel.h"
#include "game/startup/panel_reset.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {
namespace {

/// The machine and the main canvas, which every other component may use while it is built.
struct Core {
    Core() {
        machine.mainCamera = &cabinet.camera;
        _Efectos.build(cabinet.scene.root);
        canvas.build();
        machine.buildTable(cabinet);
    }

    CabinetView cabinet = buildCabinet();
    CanvasController canvas;
    // Declared after the canvas it is constructed with, since members are initialised in order of
    // declaration and destroyed in reverse.
    MachineScript machine{canvas};
};

} // namespace

/// Built in this order. Each builds its own view and fills the slot by which others find it.
struct GameScene::Components : Core {
    FirebaseController remoteKeys;
    FirebaseTarvo startupGate;

    // The menus and their panels.
    CanvasMainMenuController mainMenu;
    CanvasSubmenuController subMenus;
    CanvasBoosterInventoryController boosterInventory;
    CanvasPiggybankController piggyBanks;
    CanvasCardsController cards;
    CanvasShopController shop;

    // The side games.
    SpinnerSystem spinner;
    DailySpinnerSystem dailySpinner;
    ProSpinnerSystem proSpinner;
    GarraSystem claw;
    PlinkoSystem plinko;
    ChallengeSystem giftBox;

    MartillosController hammerDrops;
    Tutorial_Manager tutorial;
    DebugPanelManager debugPanel;

    // What speaks to the platform.
    AdComponents ads;
    MyIAPManager purchaseManager;
    NotificationSystem reminders;
    FacebookSDK socialSdk;
    // The top strip belongs to Core's canvas, whose build() has already run by the time this list
    // is made.
    IphoneNotch notch{{canvas.topStrip, &layer(Layer::SideGames), &layer(Layer::Panels), &layer(Layer::Shop)}};
    SaveNotice saveNotice;
};

GameScene::GameScene() : components_(std::make_unique<Components>()) {
    FirebaseTarvo& gate = components_->startupGate;
    // The machine gets the gate before either starts; the gate's own Start comes after the
    // machine's and the remote keys'.
    machine().fireTarvo = &gate;
    fixAndroidAppUpdate({canvas().cooldownPanel}, *canvas().tapadorUniversal);
    machine().Start();
    components_->remoteKeys.Start();
    gate.Start();
    // Captures the component and not the local reference, so the callback works after this
    // constructor returns, but only as long as `components_` lives.
    stage().eachFrame([&gate](float seconds) { gate.Update(seconds); });
    keepPicturesAhead();
}

// Defined here because the unique_ptr needs the complete Components to delete it, and the header
// only declares that type.
GameScene::~GameScene() = default;

void GameScene::enterBackground() {
    components_->machine.enterBackground();
}

void GameScene::leaveBackground() {
    components_->machine.leaveBackground();
}

} // namespace brinkfall
