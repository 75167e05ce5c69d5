#pragma once

#include "game/cards/cards.h"
#include "game/kit/tarvo_mono.h"

namespace brinkfall {

class CardReveal;
class CategoryPage;
class CategoryTile;

/// The card album's widgets: a tile and a page for each category, and the reveal over them.
class CanvasCardsController : public TarvoMono, Pinned {
public:
    CanvasCardsController();

    void EnablePanel(bool show);
    void hideCategoryPages();

    Widget* cardsPanel = nullptr;
    Button* botonAtras = nullptr; ///< Back to the machine.
    std::array<CategoryTile*, cardCategoryCount> tiles{};
    std::array<CategoryPage*, cardCategoryCount> grupoCartasPaneles{};
    CardReveal* reveal = nullptr;

private:
    void wireButtons();
};

/// The card album.
struct CardsPanel {
    void OpenCardsPanel();
    void CloseCardsPanel();
    void PaintPanel();
    /// The introduction, at the first visit.
    void OpenTutorialCardsPrimeraVez();

    void openCategory(int category);
    /// Paints the category's page and starts the reveals that wait in it.
    void PaintSubpanel(int category);
    /// Reveals the next waiting card; after the last, sticks them all in.
    void CheckAnimation(int category);
    /// Pays for a category that has just become complete.
    void CheckCategoriaCompleta(int category);

    CanvasCardsController* csc = nullptr;
    bool b_animacionDesbloqueoActiva = false; ///< Cards are being revealed.

private:
    void finishReveal(Carta& card);
    void stickWonCards(int category);
    void countIn(Carta& card);
};
inline CardsPanel _CanvasCards;

} // namespace brinkfall
