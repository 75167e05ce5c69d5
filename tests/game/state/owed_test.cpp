/*
 * Checks the journal of what the game still owes the player, using only preferences and a random
 * source instead of a whole game. Records enter through _Owed or as text in the preferences, and
 * reloaded() reads them back as a restart would. A journal entry is four numbers, kind, what,
 * detail and amount, with semicolons between records. The bounds given to load() decide what is
 * kept, cut or dropped, and the cleaned result replaces the stored text.
 */
#include "app/modules.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "platform/preferences.h"
#include "support/captured_warnings.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OwedJournalTest : public testing::Test {
protected:
    // The modules are reset after the services are in place, so a test begins without records from
    // the one before.
    OwedJournalTest() {
        services = {.preferences = &preferences_, .random = &random_};
        resetModules();
    }
    // The reset comes before the services are cleared, and both happen while the preferences and
    // the random source still exist, because members are destroyed only after this body.
    ~OwedJournalTest() override {
        resetModules();
        services = {};
    }

    /// What a restart reads back.
    std::vector<Owed> reloaded() {
        _Owed.load(bounds);
        std::vector<Owed> records;
        for (Owed record : _Owed.records()) {
            // Ids are set to zero so that records compare by content; a test cannot know which id
            // a reload hands out.
            record.id = 0;
            records.push_back(record);
        }
        return records;
    }

    static Owed piece(OwedPiece kind, int detail, int amount) {
        return {.kind = OwedKind::Piece, .what = indexOf(kind), .detail = detail, .amount = amount};
    }

    // The limits for one game. Each booster kind first gets 1, then Walls and Bulldozer get their
    // own larger values, so the fill has to come first. Side games are indexed by their code:
    // Plinko 10, Claw 3, DailyWheel 1.
    static OwedBounds someBounds() {
        OwedBounds bounds{.pieces = 50, .counters = 150, .tips = 40, .isCard = [](int code) { return code < 90; }};
        bounds.boosterRuns.fill(1);
        bounds.boosterRuns[size_t(indexOf(BoosterKind::Walls))] = 25000;
        bounds.boosterRuns[size_t(indexOf(BoosterKind::Bulldozer))] = 10;
        bounds.sideGames = {10, 3, 1};
        return bounds;
    }
    const OwedBounds bounds = someBounds();

private:
    Preferences preferences_;
    Random random_;
};

TEST_F(OwedJournalTest, KeepsWhatIsLeftOfEachRecordAcrossARestartAndForgetsWhatIsPaid) {
    const int silver = _Owed.owePieces(OwedPiece::Silver, 0, 14);
    const int walls = _Owed.owe({.kind = OwedKind::Booster, .what = indexOf(BoosterKind::Walls), .amount = 15000});
    const int tips = _Owed.owe({.kind = OwedKind::Tips, .amount = 30});
    // Three ways to change a debt: paying 6 of 14 leaves 8, setAmount() replaces 15000 with 2000,
    // and pay() without an amount settles the record, after which find() returns null.
    _Owed.pay(silver, 6);
    _Owed.setAmount(walls, 2000);
    _Owed.pay(tips);
    EXPECT_EQ(_Owed.find(tips), nullptr);

    EXPECT_THAT(reloaded(),
                ElementsAre(piece(OwedPiece::Silver, 0, 8),
                            Owed{.kind = OwedKind::Booster, .what = indexOf(BoosterKind::Walls), .amount = 2000}));
    EXPECT_EQ(_Owed.lastRun().size(), 2U);

    // Paying removes records from the journal, so the loop runs over a copy; iterating the journal
    // itself while it shrinks would be invalid. With the last record gone, the key goes too.
    for (const Owed& record : std::vector(_Owed.records().begin(), _Owed.records().end()))
        _Owed.pay(record.id);
    EXPECT_FALSE(prefs().has("owedJournal"));
}

TEST_F(OwedJournalTest, ReadsWhatOlderSavesOwedUnderKeysOfTheirOwnOnce) {
    // The position gives the prize here: 7 Silver, 2 Hammer and one Surge counter. The two zeros
    // produce no record.
    prefs().setString("wheelPrizesOwed", "7,2,0,1,0");
    prefs().setString("clawCharmsOwed", "13,22");
    // Each code becomes a record of its own, in the order written: a Bulldozer counter, a big tip
    // counter and a Hammer.
    prefs().setString("specialCountersOwed", "12,30,15");
    // This is a flag, not an amount: the 1 turns into a Walls booster of 15000.
    prefs().setInt("owedWalls", 1);
    prefs().setInt("owedRareCharms", 1);

    const auto surge = indexOf(SpecialCounterKind::Surge);
    const auto bulldozer = indexOf(SpecialCounterKind::Bulldozer);
    const auto bigTipTip = indexOf(SpecialCounterKind::Tip);
    EXPECT_THAT(reloaded(),
                ElementsAre(piece(OwedPiece::Silver, 0, 7), piece(OwedPiece::Hammer, 0, 2),
                            piece(OwedPiece::SpecialCounter, surge, 1), piece(OwedPiece::Charm, 13, 1),
                            piece(OwedPiece::Charm, 22, 1), piece(OwedPiece::SpecialCounter, bulldozer, 1),
                            piece(OwedPiece::BigTipCounter, bigTipTip, 1), piece(OwedPiece::Hammer, 0, 1),
                            Owed{.kind = OwedKind::Booster, .what = indexOf(BoosterKind::Walls), .amount = 15000},
                            piece(OwedPiece::Charm, charmCode(0, CharmColor::Pink), 1)));
    for (const auto* key : {"wheelPrizesOwed", "clawCharmsOwed", "specialCountersOwed", "owedWalls", "owedRareCharms"})
        EXPECT_FALSE(prefs().has(key)) << key;
    // The second reload finds the old keys gone and reads the journal alone. Still ten records,
    // not twenty, shows that the conversion neither repeats nor loses anything.
    EXPECT_EQ(reloaded().size(), 10U);
}

/// A record as a save spells it.
Owed record(OwedKind kind, int what, int detail, int amount) {
    return {.kind = kind, .what = what, .detail = detail, .amount = amount};
}

TEST_F(OwedJournalTest, AReadRecordHoldsNoMoreThanOneGameCouldOweAndEachSpoiltOneIsWarnedOfOnce) {
    using enum OwedKind;
    const int walls = indexOf(BoosterKind::Walls);
    const int dozer = indexOf(BoosterKind::Bulldozer);
    const int plinko = indexOf(SideGame::Plinko);
    const int claw = indexOf(SideGame::Claw);
    const int wheel = indexOf(SideGame::DailyWheel);
    // A case pairs the stored text with the records that must survive. An amount that fits an int
    // is cut to its bound, so 2147483647 tips become 40, but 99999999999 does not fit and the
    // record is dropped. For a card the detail is checked with isCard, and the amount is cut to 1.
    // Entries for the same side game merge at the place of the first and keep the larger amount: 6
    // and 4 give 6, not 10.
    const struct {
        const char* saved;
        std::vector<Owed> read;
    } cases[] = {
        // Too large: cut to the bound.
        {"1,0,0,2000000000", {record(Counters, 0, 0, 150)}},
        {"2,0,0,2147483647", {record(Tips, 0, 0, 40)}},
        {"5,1,0,999999999", {record(Booster, walls, 0, 25000)}},
        {"5,5,0,100000", {record(Booster, dozer, 0, 10)}},
        {"5,0,0,7", {record(Booster, 0, 0, 1)}},
        {"0,0,0,9999", {piece(OwedPiece::Silver, 0, 50)}},
        {"3,1,5,7", {record(Card, 1, 5, 1)}},
        {"4,1,0,3000", {record(SideGame, claw, 0, 3)}},
        {"4,2,0,5", {record(SideGame, wheel, 0, 1)}},
        {"6,2,4,9", {record(RewardSet, 2, 4, 2)}},
        // Negative or nothing: dropped.
        {"1,0,0,-5", {}},
        {"2,0,0,0", {}},
        {"4,1,0,-3", {}},
        {"0,2,-4,1", {}},
        // Unknown: dropped.
        {"9,0,0,1", {}},
        {"-1,0,0,1", {}},
        {"0,99,0,1", {}},
        {"4,7,0,1", {}},
        {"5,99,0,1", {}},
        {"3,0,99999,1", {}},
        {"3,9,5,1", {}},
        // A bad code: dropped.
        {"junk", {}},
        {"1,0,0", {}},
        {"1,0,0,1,5", {}},
        {"1,x,0,1", {}},
        {"1,0,0,99999999999", {}},
        // A side game twice: one game, with the more that either has.
        {"4,1,0,3;4,1,0,3", {record(SideGame, claw, 0, 3)}},
        {"4,0,0,6;4,0,0,4", {record(SideGame, plinko, 0, 6)}},
        {"4,1,0,1;1,0,0,5;4,1,0,2", {record(SideGame, claw, 0, 2), record(Counters, 0, 0, 5)}},
    };
    for (const auto& [saved, read] : cases) {
        SCOPED_TRACE(saved);
        CapturedWarnings warnings;
        prefs().setString("owedJournal", saved);
        const std::vector<Owed> loaded = reloaded();
        EXPECT_EQ(loaded, read);
        for (const Owed& held : loaded) {
            const std::array<int, owedKindCount> most{
                bounds.pieces,
                bounds.counters,
                bounds.tips,
                1,
                bounds.sideGames[size_t(held.what)],
                bounds.boosterRuns[size_t(held.what)],
                2,
            };
            EXPECT_LE(held.amount, most[size_t(indexOf(held.kind))]) << "a grant beyond the bound";
        }
        const std::string logged = warnings.take();
        // Exactly one line per case, even when the text holds several records, as the merged side
        // games do.
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
        EXPECT_THAT(logged, HasSubstr("\"owedJournal\""));
        // Read again, nothing is left to warn of.
        reloaded();
        // The first load wrote the corrected journal back, so a second one has nothing to complain
        // about.
        EXPECT_EQ(warnings.take(), "");
    }
}

TEST_F(OwedJournalTest, SoundRecordsAreReadAsTheyAreAndManySpoiltOnesWithAFewWarnings) {
    // Amounts sit exactly on their bounds, and 89 is the highest card code accepted. A bound is
    // therefore still allowed, and sound text must be stored unchanged, character for character.
    const std::string sound = "0,0,0,50;1,0,0,150;5,1,0,25000;4,0,0,10;4,1,0,3;3,0,89,1";
    prefs().setString("owedJournal", sound);
    CapturedWarnings warnings;
    EXPECT_EQ(reloaded().size(), 6U);
    EXPECT_EQ(warnings.take(), "");
    EXPECT_EQ(prefs().getString("owedJournal"), sound);

    std::string text = "0,0,0,5";
    for (int i = 0; i < 20; ++i)
        text += ";x";
    prefs().setString("owedJournal", text);
    EXPECT_THAT(reloaded(), ElementsAre(piece(OwedPiece::Silver, 0, 5)));
    // Of the 20 spoilt records, 15 are gathered into one closing message, which leaves 5 for
    // warnings of their own. A badly damaged save cannot flood the log.
    EXPECT_THAT(warnings.take(), HasSubstr("holds 15 more records that cannot be used"));
    EXPECT_EQ(prefs().getString("owedJournal"), "0,0,0,5");
}

} // namespace
} // namespace brinkfall
