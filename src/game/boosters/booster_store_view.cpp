/*
 * Lays the booster store's own pieces over a BoosterShelf and sets the words and numbers on its
 * buttons. The constructor splits each action button into a caption and a price and keeps the
 * caption's pointer, through which the later calls write. The unlock-all card and the note in its
 * place are switched as a pair, so one of them shows at a time.
 */
#include "game/boosters/booster_store_view.h"

#include "game/boosters/booster_inventory.h"
#include "game/kit/kit.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

BoosterShelf::ButtonNames buyButtonNames() {
    BoosterShelf::ButtonNames names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = "botonesCompraBoosterGUI[" + std::to_string(i) + "]";
    return names;
}

/// Moves the price to the right half of a button, and writes on the left one.
Label& addCaption(const TextButton& action) {
    action.icon.picture = art::icons::tip;
    static_cast<Place&>(*action.label.parent()) = Place::right(-66, -8, 108, 44);
    return action.button.add<Label>(Place::left(64, -8, 98, 56), "", type::button.sized(38));
}

/// What takes the unlock-all card's place, once that is gone.
Widget& addAllUnlockedNote(Widget& content) {
    Image& note = addCell(content, BoosterShelf::placeOf(BoosterKind::UnlockAll), CellLook::Empty);
    note.add<Image>(Place::centre(0, -44, 150, 150), art::icons::check);
    note.add<Label>(Place::centre(0, 80, 440, 60), "All Boosters unlocked", type::label.sized(40));
    return note;
}

// Restarts the widget from fully clear, so calling it on one that is already dark makes it blink
// before it darkens again.
void fadeTo(Widget& widget, float alpha) {
    widget.active = true;
    widget.alpha = 0;
    tweens().to(widget.alpha, alpha, 0.5f);
}

} // namespace

BoosterStoreView::BoosterStoreView()
    : shelf("Booster Store", "flechaAtrasPanelBoost", buyButtonNames()), flechaAtrasPanelBoost(shelf.page.back) {
    addAwning(shelf.page.backdrop, Place::topStrip(Page::headerHeight + 46, 124));
    allUnlocked_ = &addAllUnlockedNote(shelf.page.content);
    addPill(shelf.page.content, Place::bottom(0, -88, 860, 84), "Pay in Tips and it starts at once", art::icons::tip);
    // The bound is inclusive because captions_ has boosterKindCount + 1 entries, and each is found
    // again through indexOf.
    for (int i = 0; i <= boosterKindCount; ++i)
        captions_[i] = &addCaption(shelf[BoosterKind(i)].action);
}

void BoosterStoreView::showPrice(BoosterKind kind, int tips) {
    captions_[indexOf(kind)]->text = kind == BoosterKind::UnlockAll ? "BUY" : "USE";
    shelf[kind].action.label.text = withThousands(tips);
}

void BoosterStoreView::showFree(BoosterKind kind) {
    showPrice(kind, 0);
    // Has to follow showPrice, which has just written USE or BUY on the same label.
    captions_[indexOf(kind)]->text = "FREE";
}

void BoosterStoreView::showUnlockAll(bool shown) {
    shelf[BoosterKind::UnlockAll].root.active = shown;
    allUnlocked_->active = !shown;
}

void BoosterStoreView::darkenAround(BoosterKind kind) {
    fadeTo(shelf.darkness, BoosterShelf::darknessAlpha);
    for (const InventarioBooster& other : _Booster.inventario)
        if (other.index != kind)
            fadeTo(shelf[other.index].cover, 1);
}

} // namespace brinkfall
