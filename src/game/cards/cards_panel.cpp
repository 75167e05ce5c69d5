/*
 * Runs the album: paints tiles and pages, shows the introduction once, and moves won cards into
 * the album. Opening a category starts a chain in which CheckAnimation reveals one waiting card,
 * finishReveal calls it again after a pause, and stickWonCards grows the stickers when none is
 * left. Each sticker ends in countIn, which adds its copies to cantidad and checks whether the set
 * is now complete. Progress is saved after each reveal and each sticker, so a restart resumes with
 * what still waits.
 */
#include "game/cards/cards_panel.h"

#include "art/icons.h"
#include "game/analytics/events.h"
#include "game/cards/album_view.h"
#include "game/cards/card_reveal.h"
#include "game/hud/presentations.h"
#include "game/menus/badges.h"
#include "game/menus/main_menu.h"
#include "game/state/bank.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view introductionShownKey = "cartas_tutorialMostrado";
constexpr std::array tutorialText{"You have unlocked Card Collections!",
                                  "You get Cards when you level up, open Piggy Banks and collect Trophies.",
                                  "Collect full sets for massive Coin rewards!"};
constexpr float pauseBetweenReveals = 0.1f;

/// What each page tells of: the album, where cards come from, and what a full set pays.
void showIntroductionPictures(size_t page) {
    using namespace art::icons;
    switch (page) {
    case 0: return _CanvasMainmenu.ShowInfoPictures({collection});
    case 1: return _CanvasMainmenu.ShowInfoPictures({level_up, piggy_bank, challenge});
    default: return _CanvasMainmenu.ShowInfoPictures({cards, counter_pile});
    }
}

// Each page's callback asks for the next number. Page 0 is opened elsewhere, so this runs with 1
// and 2, and then 3, past the last text, closes the panel and lifts the block.
void turnIntroductionTo(size_t page) {
    if (page < tutorialText.size()) {
        _CanvasMainmenu.UpdateInfoPanel(tutorialText[page], [page] { turnIntroductionTo(page + 1); });
        showIntroductionPictures(page);
    } else
        _CanvasMainmenu.CloseInfoPanel([] { _CanvasMainmenu.csc->backBlockPanel->active = false; });
}

bool waitsToBeStuckIn(const Carta& card) {
    return card.agregarCantidad > 0;
}

bool isInAlbum(const Carta& card) {
    return card.cantidad > 0 && !card.b_ParaDesbloquear;
}

} // namespace

void CardsPanel::OpenCardsPanel() {
    PaintPanel();
    csc->EnablePanel(true);
}

void CardsPanel::CloseCardsPanel() {
    csc->EnablePanel(false);
}

void CardsPanel::PaintPanel() {
    if (prefs().getInt(introductionShownKey) == 0)
        OpenTutorialCardsPrimeraVez();

    bool anyComplete = false;
    for (int category = 0; category < cardCategoryCount; ++category) {
        const bool unlocked = _Cartas.categorias[category].isUnlocked();
        const int owned = _Cartas.GetCantidadTotalEnCategoria(category);
        CategoryTile& tile = *csc->tiles[category];
        tile.EnableBarra(unlocked);
        tile.EnableBlock(!unlocked);
        tile.SetBarra(owned);
        anyComplete |= unlocked && owned == cardsPerCategory && _Cartas.IsCategoriaCompleta(category);
    }
    _Firebaseevento.EventoVisitCollections(anyComplete);
}

void CardsPanel::OpenTutorialCardsPrimeraVez() {
    _CanvasMainmenu.csc->backBlockPanel->active = true;
    // Set at once, because PaintPanel runs again after each sticker and would otherwise reopen the
    // introduction.
    prefs().setInt(introductionShownKey, 1);
    _CanvasMainmenu.OpenInfoPanel(tutorialText[0], [] { turnIntroductionTo(1); });
    showIntroductionPictures(0);
}

void CardsPanel::openCategory(int category) {
    csc->hideCategoryPages();
    _Events.AbrirCategoriaPanel(category);
    PaintSubpanel(category);
    csc->grupoCartasPaneles[category]->active = true;
    // The game may have been closed between the last reveal and the stickers.
    if (!b_animacionDesbloqueoActiva && std::ranges::any_of(_Cartas.GetCategoriaList(category), waitsToBeStuckIn))
        stickWonCards(category);
}

void CardsPanel::PaintSubpanel(int category) {
    CategoryPage& page = *csc->grupoCartasPaneles[category];
    page.SetCategoriaCompleted(_Cartas.IsCategoriaCompleta(category));
    for (const Carta& card : _Cartas.GetCategoriaList(category))
        page.cells[card.id]->showCopies(card.cantidad);
    CheckAnimation(category);
}

void CardsPanel::CheckAnimation(int category) {
    // First copies are revealed before duplicates.
    Carta* card = _Cartas.GetCartaParaDesbloquear(category);
    if (!card)
        card = _Cartas.GetCartaParaAgregar(category);

    // The old value tells the first card from the rest, and the end of a run from an idle visit:
    // false to true darkens the album once, true to false sticks the cards in, and false to false
    // does nothing.
    const bool wasRevealing = std::exchange(b_animacionDesbloqueoActiva, card != nullptr);
    if (card) {
        if (!wasRevealing)
            csc->reveal->EnableOscuro(true);
        // The pointer outlives the animation, as the cards sit in fixed arrays of the global
        // _Cartas.
        csc->reveal->PlayCartaAnimation(_Cartas.categorias[category], *card, [this, card] { finishReveal(*card); });
    } else if (wasRevealing) {
        stickWonCards(category);
    }
}

void CardsPanel::finishReveal(Carta& card) {
    // One call settles one reveal: a card with paraMostrar 3 comes round three times. The save
    // below keeps a finished reveal from playing again after a restart.
    if (card.b_ParaDesbloquear)
        card.b_ParaDesbloquear = false;
    else
        --card.paraMostrar;
    _Cartas.Save();
    jobs().after(pauseBetweenReveals, [this, category = card.categoryIndex()] { CheckAnimation(category); });
}

void CardsPanel::stickWonCards(int category) {
    csc->reveal->EnableOscuro(false);
    // The callback's reference binds to the card in the list, not to the loop's variable, so it
    // still holds when the sticker has grown.
    for (Carta& card : _Cartas.GetCategoriaList(category))
        if (waitsToBeStuckIn(card))
            csc->grupoCartasPaneles[category]->cells[card.id]->growSticker([this, &card] { countIn(card); });
}

void CardsPanel::countIn(Carta& card) {
    card.b_NotificacionActivada = false;
    // The exchange empties the waiting count as it is added: 1 owned and 2 waiting become 3 and 0,
    // and a repeated call would add nothing.
    addSaturating(card.cantidad, std::exchange(card.agregarCantidad, 0));
    _Cartas.Save();
    csc->grupoCartasPaneles[card.categoryIndex()]->cells[card.id]->showCopies(card.cantidad);
    PaintPanel();
    _CanvasNotificacion.PintarNotificaciones();
    CheckCategoriaCompleta(card.categoryIndex());
}

void CardsPanel::CheckCategoriaCompleta(int category) {
    CategoriaCarta& set = _Cartas.categorias[category];
    // With several stickers growing, this runs after each and returns until the last missing card
    // is in.
    if (set.b_categoriaCompleta || !std::ranges::all_of(_Cartas.GetCategoriaList(category), isInAlbum))
        return;
    // Once set, later duplicates stop at the test above, so the prize is given once.
    set.b_categoriaCompleta = true;
    _Cartas.Save();
    _Animation.MensajePremioCountersTrofeo(set.premioCompleto);
    PaintSubpanel(category);
    PaintPanel();
}

} // namespace brinkfall
