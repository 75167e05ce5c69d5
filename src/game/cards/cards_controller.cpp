/*
 * Builds the album's widgets once and wires their taps: a shelf of category tiles, a page for each
 * category, and the reveal. What a visit does is left to CardsPanel, which gets hold of these
 * widgets when the constructor hands itself over at the end.
 */
#include "game/audio/sound_player.h"
#include "game/cards/album_view.h"
#include "game/cards/card_reveal.h"
#include "game/cards/cards_panel.h"
#include "game/kit/kit.h"
#include "game/menus/badges.h"
#include "game/state/panel_flows.h"

namespace brinkfall {
namespace {

/// Two columns of tiles, which grow taller with the screen.
Place tilePlace(int category) {
    constexpr int columns = 2;
    constexpr float gap = 22;
    const Vec2 share{1.f / columns, float(columns) / cardCategoryCount};
    // Category 3 lies in column 1 and row 1 of five, so its corner is (0.5, 0.2) and its far
    // corner (1, 0.4).
    const Vec2 corner = share * Vec2(category % columns, category / columns);
    return {corner, corner + share, Vec2(0), Vec2(-gap)};
}

} // namespace

CanvasCardsController::CanvasCardsController() {
    const Page page = addPage(layer(Layer::Panels), "Cards", "botonAtras");
    cardsPanel = &page.root;
    botonAtras = &page.back;
    addPill(page.content, Place::top(0, 62, 760, 64), "Complete a set to win its Counters!", art::icons::cards);
    Widget& shelf = page.content.add(Place::fill(22, 110, 22, 24));
    for (int category = 0; category < cardCategoryCount; ++category) {
        tiles[category] = &shelf.add<CategoryTile>(tilePlace(category), category);
        grupoCartasPaneles[category] = &page.root.add<CategoryPage>(category);
        _CanvasNotificacion.icons.iconosPanelCartasCategorias[category] = tiles[category]->badge;
    }
    // Added after the pages so that it lies over them.
    reveal = &page.root.add<CardReveal>();
    wireButtons();
    // CardsPanel uses csc without testing it, so its methods need this line to have run.
    _CanvasCards.csc = this;
}

void CanvasCardsController::wireButtons() {
    SetButtonEvent(*botonAtras, [] { _Flow.Flow(_Flow.cards_mainmenu); });
    for (int category = 0; category < cardCategoryCount; ++category) {
        // The category is captured by value, since the loop's variable is gone when the tap comes.
        SetButtonEvent(tiles[category]->button, [category] {
            _Sound.SonidoClickBoton();
            _CanvasCards.openCategory(category);
        });
        SetButtonEvent(*grupoCartasPaneles[category]->back, [this] {
            _Sound.SonidoClickBoton();
            hideCategoryPages();
        });
    }
}

void CanvasCardsController::EnablePanel(bool show) {
    cardsPanel->active = show;
}

void CanvasCardsController::hideCategoryPages() {
    for (CategoryPage* page : grupoCartasPaneles)
        page->active = false;
}

} // namespace brinkfall
