/*
 * Checks how cards are rolled, awarded, drawn and saved. The rolls are tried on the module
 * directly, the rest in journeys over prepared saves, whose lists hold elements of five fields
 * parted by bars. Results are read from _Cartas, or from the save after quitting.
 */
#include "app/modules.h"
#include "game/cards/cards.h"
#include "support/captured_warnings.h"
#include "support/journey.h"

#include <set>

namespace brinkfall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(CardRolls, FallIntoTheirBands) {
    resetModules();
    std::array<int, cardsPerCategory> lastRolls{};
    // The rolls go upwards, so an entry keeps the last roll that gave its card, the upper end of
    // its band.
    for (int roll = 1; roll <= 100; ++roll)
        lastRolls.at(_Cartas.cardForRoll(0, roll)->id) = roll;
    EXPECT_THAT(lastRolls, ElementsAre(14, 27, 40, 54, 67, 80, 87, 94, 100));

    // Without the rare share the bands end earlier. A roll of 90, which lay below the eighth
    // card's end at 94, now finds no card.
    _Cartas._CARD_RARE = 0;
    EXPECT_EQ(_Cartas.cardForRoll(0, 90), nullptr);
}

class Cards : public Journey {
protected:
    int copiesWon() const {
        int copies = 0;
        for (const Carta& card : _Cartas.sportList)
            copies += card.agregarCantidad;
        return copies;
    }

    // Throws when the key is missing or holds no text, so a test cannot go on with an empty value.
    std::string savedText(const std::string& key) { return std::get<std::string>(saved(key).value()); }
};

TEST_F(Cards, NoneAreWonBeforeTheirLevel) {
    saveVeteran(2);
    start();
    _Cartas.GanarCartas(CardEvent::LEVELUP, 2);
    wait(1);
    EXPECT_EQ(copiesWon(), 0);
}

TEST_F(Cards, AnAwardMarksFirstCopiesAndDuplicatesApart) {
    saveVeteran(3, {{"sportList", "1|0|0|False|False"}});
    start();
    // Only the first two cards are within the roll's reach.
    _Cartas._CARD_STANDARD = 300;
    // Ten for the event times the 2 passed below makes the 20 copies expected.
    _Cartas._CARD_EVENT_PIGGY = 10;
    _Cartas.GanarCartas(CardEvent::PIGGY, 2);
    wait(1);
    const Carta& owned = _Cartas.sportList[0];
    const Carta& fresh = _Cartas.sportList[1];
    EXPECT_EQ(owned.agregarCantidad + fresh.agregarCantidad, 20);
    // Copies of an owned card are counted for display, while a card won for the first time is
    // marked for unlocking and shows none.
    EXPECT_EQ(owned.paraMostrar, owned.agregarCantidad);
    EXPECT_FALSE(owned.b_ParaDesbloquear);
    EXPECT_EQ(fresh.paraMostrar, 0);
    EXPECT_TRUE(fresh.b_ParaDesbloquear);
    EXPECT_TRUE(sees("new cards!"));
}

TEST_F(Cards, AreDrawnFromTheUnlockedCategoriesOnly) {
    saveVeteran(14);
    start();
    // The set drops repeats, so sixty draws must yield both unlocked categories and no third.
    std::set<int> categories;
    for (int draw = 0; draw < 60; ++draw)
        categories.insert(_Cartas.GetCartaRandom()->categoryIndex());
    EXPECT_THAT(categories, ElementsAre(0, 1));
}

TEST_F(Cards, AnOldSaveIsRepairedOnce) {
    // The element with 101 is reset to 2 and the one with 100 stays. In the second run 150 is left
    // alone, as the repair is not repeated.
    saveVeteran(3, {{"artList", "101|3|2|True|True,100|0|0|False|False"}, {"categoriaCompleta5", 1}});
    start();
    quit();
    EXPECT_THAT(savedText("artList"), StartsWith("2|0|0|False|False,100|0|0|False|False,0|0|0|False|False,"));
    EXPECT_EQ(saved("categoriaCompleta5"), StoredValue(1));

    // Flags are read in any of these letter cases and written back as False and True.
    save({{"artList", "150|1|1|false|TRUE"}});
    start();
    _Cartas.Save();
    quit();
    EXPECT_THAT(savedText("artList"), StartsWith("150|1|1|False|True,"));
}

TEST_F(Cards, AMalformedElementLosesOnlyItself) {
    // An element's place decides its card, so a bad one leaves its own card at 0 and 7 and 9 still
    // reach theirs. The tenth has no card among the nine and is named in a warning.
    saveVeteran(3, {{"sportList", "1|0|0|False|False,2|0,x|0|0|False|False,4|0|0|Maybe|False,-5|0|0|False|False,,"
                                  "7|0|0|False|False,8,9|0|0|False|False,10|0|0|False|False"}});
    CapturedWarnings warnings;
    start();
    std::vector<int> copies;
    for (const Carta& card : _Cartas.sportList)
        copies.push_back(card.cantidad);
    EXPECT_THAT(copies, ElementsAre(1, 0, 0, 0, 0, 0, 7, 0, 9));
    EXPECT_THAT(warnings.take(), AllOf(HasSubstr("sportList"), HasSubstr("Maybe"), HasSubstr("10|0")));
}

} // namespace
} // namespace brinkfall
