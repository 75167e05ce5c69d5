/*
 * Checks the text form in which the table is saved and what becomes of it over a restart. A record
 * is a line of fields split by bars, with the parts of a vector split by ampersands, and
 * semicolons separate the records. The first tests parse single records; the others put a whole
 * snapshot into the save, open the table on it, and often close and start again to see that the
 * second save is as good as the first.
 */
#include "game/machine/table_snapshot.h"
#include "support/captured_warnings.h"
#include "support/table_rig.h"

namespace brinkfall {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(PieceRecords, KeepTheirStoredFormAndReadDecimalCommas) {
    const auto record = PieceRecord::parse("charm|3|rosa|5,25&1,1&0.4|90&12,5&0|1&1&1|True|False");
    ASSERT_TRUE(record);
    std::string text;
    record->appendTo(text);
    // Decimal commas come back as points, and the third triple is written as zeros whatever was
    // read.
    EXPECT_EQ(text, "charm|3|rosa|5.25&1.1&0.4|90&12.5&0|0&0&0|True|False");
}

TEST(PieceRecords, MendOldValuesAndRefuseImpossibleOnes) {
    // Adds the remaining fields, so that each case varies only the start of a record.
    const auto parse = [](const std::string& start) { return PieceRecord::parse(start + "|0&0&0|0&0&0|False|False"); };
    // Charm ids begin at 1 and hammer values at 0, so lower numbers are raised to these. An empty
    // kind reads as a plain Counter.
    EXPECT_EQ(parse("charm|0|none|5&1&1")->value, 1);
    EXPECT_EQ(parse("martillo|-1|none|5&1&1")->value, 0);
    EXPECT_EQ(parse("|0|none|5&1&1")->kind, PieceKind::Counter);
    // Refused in turn: three values above their range, a value that is no number, a position with
    // two parts, one with nan, and a record with too few fields.
    for (const char* start : {"charm|15|azul|5&1&1", "specialCounter|17|none|5&1&1", "martillo|4|none|5&1&1",
                              "normalCoin|x|none|5&1&1", "normalCoin|0|none|5&1", "normalCoin|0|none|5&nan&1", "charm"})
        EXPECT_FALSE(parse(start)) << start;
}

using Snapshot = TableRig;

TEST_F(Snapshot, ANewTableStartsWithItsHeap) {
    boot();
    waitUntil([this] { return state().started; });
    EXPECT_EQ(inPlay(), 42 + 4 + 3);
    EXPECT_EQ(std::ranges::count_if(_Pool.ingameCoins, &CoinScript::specialCounter), 3);
}

TEST_F(Snapshot, TheTableAndTheShakeChargeSurviveARestart) {
    const std::string flat = "|90&0&0|0&0&0|True|True";
    open(pinLevel,
         {{"actualCountShake", 25.0},
          {"gamePhysics", "charm|3|rosa|5&1.04&2.5" + flat + ";martillo|2|none|5.5&1.04&3" + flat +
                              ";specialCounter|5|none|6&1.04&3" + flat + ";bigCoin|0|none|6&1.06&2.2" + flat}});
    // The first start read the handwritten records. After this close, the second one reads what
    // the game itself saved.
    quit();
    start();
    ASSERT_EQ(inPlay(), 4);
    // The pieces come back in the order of their records, which the indexes below rely on.
    const auto& pieces = _Pool.ingameCoins;
    EXPECT_EQ(std::pair(pieces[0]->charmActivado, pieces[0]->charmColor), std::pair(3, CharmColor::Pink));
    EXPECT_EQ(pieces[1]->martilloActivado, HammerColor::Pink);
    EXPECT_EQ(pieces[2]->specialCounterActivado, SpecialCounterKind::Xp10);
    // Had it shaken the table again, everything would have slid.
    EXPECT_LT(glm::distance(pieces[2]->position(), Vec3(6, 1.03f, 3)), 0.01f);
    EXPECT_EQ(machine().actualCountShake, 25);
}

TEST_F(Snapshot, PiecesOnTheirWayInComeBackAndFallAgain) {
    openEmpty();
    _Drop.pourCounters(12, CounterDrop::SilverRain);
    for (const float x : {4.2f, 5.5f, 6.8f})
        _Drop.Soltar({x, 0, 0}, CounterDrop::Tap);
    _Drop.SoltarMartilloRandom();
    run(0.2f);
    const int aloft = inPlay();
    ASSERT_EQ(aloft, 12 + 3 + 1);
    ASSERT_TRUE(
        std::ranges::all_of(_Pool.ingameCoins, [](const CoinScript* piece) { return piece->position().y > 2; }));
    quit();
    start();
    EXPECT_EQ(inPlay(), aloft);
    wait(5);
    // Pieces may reach the tray or gutters during the wait, so all three counts are added: none
    // may vanish or appear twice.
    EXPECT_EQ(state().pieces + state().won + state().lost, aloft);
    EXPECT_TRUE(std::ranges::all_of(_Pool.ingameCoins, [](const CoinScript* piece) {
        return piece->position().y < table::tableZone.max.y;
    })) << "all have fallen onto the table";
}

TEST_F(Snapshot, NeverHoldsAScoredPieceNotEvenTheLast) {
    openEmpty();
    layCounter({5, 1.03f, 2.5f});
    layCounter({6, 1.03f, 2.5f});
    run(0.1f);
    machine().DestroyCoin(newest(), CoinCollector::Frente);
    // Read without a step or a close in between, so the snapshot has to be renewed by the scoring
    // itself. No separator means that at most one record is left.
    EXPECT_THAT(prefs().getString("gamePhysics"), testing::Not(HasSubstr(";")));
    machine().DestroyCoin(newest(), CoinCollector::Frente);
    EXPECT_EQ(prefs().getString("gamePhysics"), "");
}

TEST_F(Snapshot, BadRecordsCostOnlyThemselves) {
    const std::string good = "normalCoin|0|none|5&1.03&2.5|90&0&0|0&0&0|False|True;";
    CapturedWarnings warnings;
    // A word that is no record and a position far out of range are dropped. The four good ones all
    // come in although they share one spot, and the closing semicolon does no harm.
    open(pinLevel,
         {{"gamePhysics", "junk;normalCoin|0|none|1e30&1&2|0&0&0|0&0&0|False|True;" + good + good + good + good}});
    EXPECT_EQ(inPlay(), 4);
    EXPECT_THAT(warnings.take(), HasSubstr("gamePhysics"));
}

TEST_F(Snapshot, ComesBackWholeThroughPoolsSmallerThanItAndStaysWhole) {
    const std::string flat = "|90&0&0|0&0&0|False|True";
    std::string snapshot = "charm|3|rosa|5&1.08&2" + flat + ";charm|4|azul|6&1.08&2" + flat;
    for (int i = 0; i < 12; ++i)
        snapshot += fmt::format(";normalCoin|0|none|{}&1.03&2.5{}", 4.6 + 0.35 * (i % 6), flat);
    // 2 charms and 12 Counters make 14 pieces, more than either pool size.
    for (const int size : {0, 10}) {
        SCOPED_TRACE(size);
        configure(fmt::format(R"({{"_PRELOAD_COINS": {}}})", size));
        CapturedWarnings warnings;
        open(pinLevel, {{"gamePhysics", snapshot}});
        EXPECT_EQ(inPlay(), 14);
        // Restarting checks that the save made with the small pool is complete as well.
        quit();
        start();
        EXPECT_EQ(inPlay(), 14) << "the table saved at the close";
        EXPECT_THAT(warnings.take(), Not(HasSubstr("gamePhysics")));
        quit();
    }
}

TEST_F(Snapshot, AFloodOfBadRecordsIsToldInAFewLines) {
    std::string snapshot;
    for (int i = 0; i < 600; ++i)
        snapshot += fmt::format("junk{};", i);
    CapturedWarnings warnings;
    open(pinLevel, {{"gamePhysics", snapshot + "normalCoin|0|none|5&1.03&2.5|90&0&0|0&0&0|False|True"}});
    EXPECT_EQ(inPlay(), 1);
    const std::string lines = warnings.take();
    // The first five bad records get a line each, junk0 to junk4, and the sixth line sums up the
    // other 595.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 5 + 1) << lines;
    EXPECT_THAT(lines, HasSubstr("junk4\""));
    EXPECT_THAT(lines, HasSubstr("595 more"));
}

} // namespace
} // namespace brinkfall
