/*
 * Plays through the card album: its introduction, the reveal of new and duplicate cards, the
 * badges and the prize for a full set. A save lists the sports cards as text, with records parted
 * by commas and fields by bars. Revealing a card and adding it to the collection are separate
 * steps, and the tests quit between them to check that no card is lost. Going back from the
 * category is what settles the copies, the prize and the badges.
 */
#include "engine/ui/widget.h"
#include "game/cards/cards.h"
#include "game/menus/badges.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

constexpr std::string_view cardButton = "ganarCartaAnimacion";
constexpr std::string_view sportsTile = "subCategoriasBotones[0]";
constexpr std::string_view sportsBack = "subPanelesBotonesAtras[0]";

class CardAlbum : public Journey {
protected:
    void startWith(const std::string& sports, int level = 3, int introduced = 1) {
        saveVeteran(
            level,
            {{"sportList", sports}, {"b_fixCarta699Septiembre", "fixed"}, {"cartas_tutorialMostrado", introduced}});
        start();
    }

    void openAlbum() {
        wait(1);
        click("menuCollectionButton");
        click("cardCollectionButton");
        wait(1);
    }

    // The first tap turns the card up and the second puts it away. In between the back button is
    // blocked, so the player cannot leave in the middle of a reveal.
    void reveal(std::string_view number) {
        click(cardButton);
        wait(1);
        EXPECT_TRUE(sees(number));
        EXPECT_FALSE(canClick(sportsBack));
        click(cardButton);
    }
};

TEST_F(CardAlbum, IsIntroducedOnceAndLeadsBackToTheMachine) {
    // A zero for the introduction means that it has not been shown. The three messages have to be
    // dismissed in turn before the categories can be used.
    startWith("", 14, 0);
    openAlbum();
    for (const char* words : {"You have unlocked", "You get Cards", "Collect full sets"}) {
        wait(0.6);
        EXPECT_TRUE(sees(words));
        click("botonPanelinfo");
    }
    wait(1);
    EXPECT_TRUE(canClick("subCategoriasBotones[1]"));
    EXPECT_FALSE(canClick("subCategoriasBotones[2]"));
    EXPECT_TRUE(sees("Unlocks\nat Level 21"));
    click("botonAtras");
    waitUntilFree();

    openAlbum();
    EXPECT_TRUE(canClick(sportsTile));
}

TEST_F(CardAlbum, RevealsNewCardsBeforeDuplicatesAndThenClearsTheBadges) {
    // The first card is held once with one more to add, and the second is new with two to add.
    // Both end at 2, and the new one is shown first although it comes later in the list.
    startWith("1|1|1|False|True,0|2|0|True|True");
    const auto& badges = _CanvasNotificacion.icons;
    openAlbum();
    EXPECT_TRUE(badges.iconosPanelCartasCategorias[0]->shown());
    EXPECT_TRUE(badges.iconoSubmenuCartas->active);
    click(sportsTile);
    reveal("No. 2");
    reveal("No. 1");
    click(sportsBack);
    EXPECT_EQ(_Cartas.sportList[0].cantidad, 2);
    EXPECT_EQ(_Cartas.sportList[1].cantidad, 2);
    // Counts different cards, not the four copies.
    EXPECT_TRUE(sees("2/9"));
    EXPECT_FALSE(badges.iconosPanelCartasCategorias[0]->active);
    EXPECT_FALSE(badges.iconoSubmenuCartas->active);
    click("botonAtras");
    waitUntilFree();
}

TEST_F(CardAlbum, TheNinthCardPaysOnce) {
    // Eight cards are already held and the first one waits to be revealed, so a single reveal
    // completes the nine.
    std::string sports = "0|1|0|True|True";
    for (int id = 1; id < cardsPerCategory; ++id)
        sports += ",1|0|0|False|False";
    startWith(sports);
    openAlbum();
    const int before = state().counters;
    const int prize = _Cartas.categorias[0].premioCompleto;
    click(sportsTile);
    reveal("No. 1");
    click(sportsBack);
    EXPECT_EQ(state().counters, before + prize);

    // A duplicate in a full set shows the completed set again, but the prize must not be paid a
    // second time.
    _Cartas.sportList[4].paraMostrar = _Cartas.sportList[4].agregarCantidad = 1;
    click(sportsTile);
    reveal("No. 5");
    wait(2);
    EXPECT_TRUE(sees("Completed!"));
    EXPECT_EQ(state().counters, before + prize);
    quit();
    EXPECT_EQ(saved("categoriaCompleta1"), StoredValue(1));
}

TEST_F(CardAlbum, ClosingTheGameDuringARevealLosesNoCard) {
    startWith("0|1|0|True|True");
    openAlbum();
    click(sportsTile);
    click(cardButton);
    // Quits with the card turned up but not put away, so the next start has to offer it again.
    quit();

    start();
    openAlbum();
    click(sportsTile);
    reveal("No. 1");
    // Now the card has been seen but not yet added, as that happens on the way back. After this
    // quit it is still at 0, and going back without a reveal must add it.
    waitUntil([] { return !_Cartas.sportList[0].b_ParaDesbloquear; });
    quit();

    start();
    ASSERT_EQ(_Cartas.sportList[0].cantidad, 0);
    openAlbum();
    click(sportsTile);
    click(sportsBack);
    EXPECT_EQ(_Cartas.sportList[0].cantidad, 1);
    EXPECT_FALSE(_Cartas.hasUnseenCard());
}

} // namespace
} // namespace brinkfall
