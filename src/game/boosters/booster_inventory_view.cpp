/*
 * Builds the booster bank's widgets on top of a BoosterShelf and shows the stock on them. The
 * constructor adds the store button and the amount tags, turns the UnlockAll card into a way to
 * the shop, and hands this view to the global panel, whose methods then work through it.
 */
#include "game/boosters/booster_inventory.h"
#include "game/boosters/booster_inventory_panel.h"
#include "game/boosters/booster_shelf.h"
#include "game/kit/kit.h"

namespace brinkfall {

CanvasBoosterInventoryController::CanvasBoosterInventoryController()
    : shelf(std::make_unique<BoosterShelf>(
          "Booster Bank", "backButton",
          BoosterShelf::ButtonNames{"surgeCounterButton", "wallsButton", "cascadeButton", "rareCharmButton",
                                    "bouncerButton", "bulldozerButton", "bulldozerWallsButton", "buyExtraButton"})),
      boosterInventoryPanel(&shelf->page.root) {
    _CanvasBoosterInventory.csc = this;

    Widget& content = shelf->page.content;
    addBulbString(content, -8);
    boostStoreButton = &addTextButton(content, Place::bottom(0, -88, 640, 128), "boostStoreButton", "Booster Store",
                                      Hue::Pink, art::icons::shop)
                            .button;

    for (const BoosterKind kind : allBoosters)
        amounts_[indexOf(kind)] =
            &addTag((*shelf)[kind].picture, Place::bottomLeft(56, -22, 112, 72), "", Hue::Gold).label;

    const BoosterSlot& packs = (*shelf)[BoosterKind::UnlockAll];
    packs.title.text = "Booster Packs";
    packs.blurb.text = "Stock up in the shop";
    packs.action.label.text = "GET";
    packs.action.setHue(Hue::Blue);
    packs.picture.picture = art::icons::boosters;
    mensajeAllBoosters_ = &addTag(packs.picture, Place::bottom(0, -14, 226, 58), "Unlocks all!").root;
}

// Defined here, where BoosterShelf is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
CanvasBoosterInventoryController::~CanvasBoosterInventoryController() = default;

// Takes one of the seven stocked kinds: amounts_ has no entry for UnlockAll, so its index would
// run past the end.
void CanvasBoosterInventoryController::SetCantidad(BoosterKind kind, int owned) {
    const TextButton& action = (*shelf)[kind].action;
    // With 0 owned, a blue GET; with 3, a green Use.
    action.label.text = owned != 0 ? "Use" : "GET";
    action.setHue(owned != 0 ? Hue::Green : Hue::Blue);
    amounts_[indexOf(kind)]->text = withThousands(owned);
}

void CanvasBoosterInventoryController::EnableMensajeAllBoosters(bool show) {
    mensajeAllBoosters_->active = show;
}

} // namespace brinkfall
