#include "app/modules.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"
#include "support/captured_warnings.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OwedJournalTest : public testing::Test {
protected:
    OwedJournalTest() {
        services = {.preferences = &preferences_, .random = &random_};
        resetModules();
    }
    ~OwedJournalTest() override {
        resetModules();
        services = {};
    }

    /// What a restart reads back.
    std::vector<Owed> reloaded() {
        _Owed.load();
        std::vector<Owed> records;
        for (Owed record : _Owed.records()) {
            record.id = 0;
            records.push_back(record);
        }
        return records;
    }

    /// A whole run of the walls, in ms.
    static int wallsRun() { return int(_Wall._WALL_BOOST_TIME * 1000); }

    static Owed piece(OwedPiece kind, int detail, int amount) {
        return {.kind = OwedKind::Piece, .what = indexOf(kind), .detail = detail, .amount = amount};
    }

private:
    Preferences preferences_;
    Random random_;
};

TEST_F(OwedJournalTest, KeepsWhatIsLeftOfEachRecordAcrossARestartAndForgetsWhatIsPaid) {
    const int silver = _Owed.owePieces(OwedPiece::Silver, 0, 14);
    const int walls = _Owed.owe({.kind = OwedKind::Booster, .what = indexOf(BoosterKind::Walls), .amount = wallsRun()});
    const int tips = _Owed.owe({.kind = OwedKind::Tips, .amount = 30});
    _Owed.pay(silver, 6);
    _Owed.setAmount(walls, 2000);
    _Owed.pay(tips);
    EXPECT_EQ(_Owed.find(tips), nullptr);

    EXPECT_THAT(reloaded(),
                ElementsAre(piece(OwedPiece::Silver, 0, 8),
                            Owed{.kind = OwedKind::Booster, .what = indexOf(BoosterKind::Walls), .amount = 2000}));
    EXPECT_EQ(_Owed.lastRun().size(), 2U);

    for (const Owed& record : std::vector(_Owed.records().begin(), _Owed.records().end()))
        _Owed.pay(record.id);
    EXPECT_FALSE(prefs().has("owedJournal"));
}

TEST_F(OwedJournalTest, ReadsWhatOlderSavesOwedUnderKeysOfTheirOwnOnce) {
    prefs().setString("wheelPrizesOwed", "7,2,0,1,0");
    prefs().setString("clawCharmsOwed", "13,22");
    prefs().setString("specialCountersOwed", "12,30,15");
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
                            Owed{.kind = OwedKind::Booster, .what = indexOf(BoosterKind::Walls), .amount = wallsRun()},
                            piece(OwedPiece::Charm, charmCode(0, CharmColor::Pink), 1)));
    for (const auto* key : {"wheelPrizesOwed", "clawCharmsOwed", "specialCountersOwed", "owedWalls", "owedRareCharms"})
        EXPECT_FALSE(prefs().has(key)) << key;
    EXPECT_EQ(reloaded().size(), 10U);
}

TEST_F(OwedJournalTest, DropsRecordsThatCannotBePaidWithAFewWarnings) {
    CapturedWarnings warnings;
    std::string text = "0,0,0,5;9,0,0,1;0,99,0,1;2,0,0,-4;junk;1,0,0;4,0,0,2000000000";
    for (int i = 0; i < 20; ++i)
        text += ";x";
    prefs().setString("owedJournal", text);

    EXPECT_THAT(reloaded(), ElementsAre(piece(OwedPiece::Silver, 0, 5)));
    const std::string logged = warnings.take();
    EXPECT_THAT(logged, HasSubstr("\"9,0,0,1\""));
    EXPECT_THAT(logged, HasSubstr("holds 21 more records that cannot be used"));
    EXPECT_EQ(prefs().getString("owedJournal"), "0,0,0,5");
}

} // namespace
} // namespace brinkfall
