/*
 * Checks the pieces of shared state that other parts of the game build on: arithmetic on Estatica,
 * offer delays, comma lists and marks in the preferences, and lists written as JSON. The State
 * fixture points the global services at a store and a random source of its own and resets the
 * modules before and after a test, so that nothing a test writes reaches the next one. Tests put
 * raw text into the preferences, call the loader and then look both at the result and at the
 * warnings it gave. The JSON tests need no fixture, as they work on values that they build or that
 * are built in.
 */
#include "app/modules.h"
#include "game/challenge/challenge.h"
#include "game/state/estatica.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/tuning.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/captured_warnings.h"

#include <gmock/gmock.h>

#include <fmt/core.h>
#include <set>

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class State : public testing::Test {
protected:
    // The services are set before the modules are reset, and the destructor goes the other way
    // round, so neither reset runs while the services are empty.
    State() {
        services = {.preferences = &preferences_, .random = &random_};
        resetModules();
    }
    ~State() override {
        resetModules();
        // The members below are destroyed after this body, so the global pointers to them are gone
        // before they are.
        services = {};
    }

private:
    Preferences preferences_;
    Random random_;
};

// A tie goes up, as 25 in tens gives 30. Below zero the result is not the nearest multiple: -7 in
// tens gives 0, not -10.
TEST_F(State, RoundsToMultiplesOfFiveOnly) {
    EXPECT_EQ(Estatica.Round(14, 5), 15);
    EXPECT_EQ(Estatica.Round(12, 5), 10);
    EXPECT_EQ(Estatica.Round(25, 10), 30);
    EXPECT_EQ(Estatica.Round(-7, 10), 0);
    EXPECT_EQ(Estatica.Round(16, 15), 15);
    for (const int step : {0, -5, 12})
        EXPECT_THAT([step] { Estatica.Round(1, step); },
                    testing::ThrowsMessage<std::out_of_range>("Must round to a positive multiple of 10"));
}

TEST_F(State, StampsOneMomentWithOneNumberInEveryTimeZone) {
    struct Case {
        LocalTime local;
        int utcOffsetSeconds;
        std::int64_t expected;
    };
    // The first three rows are one instant on three clocks. At five hours behind, the epoch falls
    // on the evening before, so the sum has to cross a day, a month and a year. In the last row
    // 23:30 less 13:30 is the 10:00 of the row above it, which covers an offset that is not in
    // whole hours.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0, 0},
        {{1970, 1, 1, 2, 0, 0}, 2 * 3600, 0},
        {{1969, 12, 31, 19, 0, 0}, -5 * 3600, 0},
        {{2026, 3, 1, 10, 0, 0}, 0, ManualClock::defaultStartMs},
        {{2026, 3, 1, 23, 30, 0}, 13 * 3600 + 30 * 60, ManualClock::defaultStartMs},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Estatica.GetJavascriptTimeStamp(each.local, each.utcOffsetSeconds), each.expected);
}

TEST_F(State, SumsIncludeTheirLastElementAndDoNotOverflow) {
    EXPECT_EQ(Estatica.GetSumArray(Estatica._PROB_COLORS_FRANJA1, 2), 69);
    EXPECT_EQ(Estatica.GetExpActual(3), 260);
    EXPECT_EQ(Estatica.GetExpActual(40), 64'020);

    // Together they make 4,000,000,000, beyond the 2,147,483,647 that an int holds, so the total
    // has to stop at the limit instead of wrapping to a negative number.
    Estatica.GLOBAL_TIPPED_COUNTERS = Estatica.GLOBAL_TIPPED_MARTILLOS = 2'000'000'000;
    EXPECT_EQ(Estatica.GetTippedTotal(), std::numeric_limits<int>::max());
}

TEST_F(State, DealsEveryLoaderLineBeforeAnyComesAgain) {
    // The second pass shows that a new deck begins just where the first one ends. If one line were
    // carried over, a pass would hold a repeat and its set would come out smaller than the list.
    for (int deck = 0; deck < 2; ++deck) {
        std::set<std::string_view> dealt;
        for (size_t i = 0; i < Estatica.listaHintsBarsa.size(); ++i)
            dealt.insert(Estatica.ElegirHintBarsaRandom());
        EXPECT_EQ(dealt.size(), Estatica.listaHintsBarsa.size());
    }
}

TEST_F(State, ShuffleReachesEveryOrderEvenly) {
    std::map<std::string, int> orders;
    // Six orders share 6000 shuffles, so 1000 of each are expected with a standard deviation of
    // about 29. A shuffle that swaps each place with any place would give 4/27 or 5/27 of them,
    // about 889 or 1111, and both fall outside the band of 100.
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        Estatica.Shuffle(letters);
        ++orders[letters];
    }
    // An order that never came has no entry, so the loop below could not notice it.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(State, SpendersAndViewersWaitLongerForOffers) {
    const auto delaysAfter = [](int videos, int purchases) {
        prefs().setInt("PLAYER_RVS_NUMBER", videos);
        prefs().setInt("PLAYER_SPENDER_NUMBER", purchases);
        _Popon.recomputeDelays();
        return std::pair(_Popon._POP_ON_REAL_DELAY, _Popon._POP_ON_SHOW_REAL_TOLERANCE);
    };
    // A purchase adds 10 to both numbers, and so does the sixth video: 60 and 11 become 70 and 21,
    // then 80 and 31. The fifth video does not count yet.
    EXPECT_EQ(delaysAfter(6, 1), std::pair(80.f, 31));
    EXPECT_EQ(delaysAfter(5, 1), std::pair(70.f, 21));
    EXPECT_EQ(delaysAfter(5, 0), std::pair(60.f, 11));
}

TEST_F(State, ADamagedCommaListCostsOnlyItsDamagedElements) {
    CapturedWarnings warnings;
    // The nines show which elements the load leaves alone: the unreadable one, the negative one
    // and the fifth, which the text does not reach.
    std::array counts{9, 9, 9, 9, 9};
    prefs().setString("list", "1,x,-3,4");
    loadCommaList("list", counts);
    EXPECT_THAT(counts, ElementsAre(1, 9, 9, 4, 9));
    EXPECT_THAT(warnings.take(), HasSubstr("\"list\""));

    prefs().setString("list", trailingCommaList(std::array{5, 4, 3, 2, 1}));
    loadCommaList("list", counts);
    EXPECT_THAT(counts, ElementsAre(5, 4, 3, 2, 1));
    EXPECT_EQ(warnings.take(), "");
}

TEST_F(State, AMarkCountsWhateverItHoldsAndAnythingButItsOwnValueIsNamedOnceAndMended) {
    CapturedWarnings warnings;
    for (const StoredMark mark : {StoredMark{"seen", 1}, StoredMark{"seen", "yes"}}) {
        prefs().remove(mark.key);
        EXPECT_FALSE(isMarked(mark));
        setMark(mark);
        // Kept with its type, because the spoilt values below are stored as text even for the mark
        // whose own value is a number. Mending has to restore the type as well.
        const StoredValue marked = *prefs().find(mark.key);
        EXPECT_TRUE(isMarked(mark));
        EXPECT_EQ(warnings.take(), "");
        for (const char* spoilt : {"}{garbage", "", "2", "-1"}) {
            prefs().setString(mark.key, spoilt);
            EXPECT_TRUE(isMarked(mark));
            EXPECT_THAT(warnings.take(), HasSubstr("\"seen\"")) << spoilt;
            // The first reading has written the proper value back, so the second one finds nothing
            // to warn of.
            EXPECT_TRUE(isMarked(mark));
            EXPECT_EQ(warnings.take(), "") << spoilt;
            EXPECT_EQ(*prefs().find(mark.key), marked) << spoilt;
        }
    }
}

TEST(JsonLists, WritesTheStoredFormAndReadsItBack) {
    EXPECT_EQ(JsonHelper.ToJson(std::vector<int>()), JsonHelper.fixJson("[]"));
    // Hammer colours are written as numbers, here 2 and 0, while task kinds are written as words.
    // Renumbering the colours would therefore change what a stored list means.
    EXPECT_EQ(JsonHelper.ToJson(std::array{HammerColor::Pink, HammerColor::Green}), R"({"Items":[2,0]})");
    const TaskGUI tipping = builtInTasks()[2];
    // The amounts come from the task itself, so retuning them does not break this. The names and
    // order of the fields are fixed here.
    EXPECT_EQ(JsonHelper.ToJson(std::array{tipping}),
              fmt::format(R"({{"Items":[{{"day":1,"taskNumber":3,"cantidadNeed":{},"taskType":"tip counter",)"
                          R"("costFastTrack":{},"cantidadReward":{},"rewardType":"counters","status":false}}]}})",
                          tipping.cantidadNeed, tipping.costFastTrack, tipping.cantidadReward));
    EXPECT_EQ(JsonHelper.FromJson<TaskGUI>(JsonHelper.ToJson(builtInTasks())), builtInTasks());
    EXPECT_EQ(JsonHelper.ToJson(builtInTasks(), false), JsonHelper.ToJson(builtInTasks()));
    const std::string indented = JsonHelper.ToJson(builtInTasks(), true);
    EXPECT_THAT(indented,
                HasSubstr("{\n    \"Items\": [\n        {\n            \"day\": 1,\n            \"taskNumber\": 1,"));
    EXPECT_EQ(JsonHelper.FromJson<TaskGUI>(indented), builtInTasks());

    Question awkward;
    // The quote, the backslash and the line break need escaping, and the dash and the accented
    // letter take more than one byte in UTF-8.
    awkward.question = "A \"quote\", a \\ and a\nbreak – né?";
    EXPECT_EQ(JsonHelper.FromJson<Question>(JsonHelper.ToJson(std::array{awkward}))->at(0).question, awkward.question);
}

TEST(JsonLists, RefusesWhatIsNotAListOfItsRecords) {
    // The cases run from a wrong outer shape down to a single wrong field. 4294967297 is 2^32 + 1,
    // which would pass as day 1 if it were cut to 32 bits.
    for (const char* text : {"", "[]", "{", R"({"Items":3})", R"({"Items":[3]})", R"({"Items":[{"day":"1"}]})",
                             R"({"Items":[{"day":4294967297}]})", R"({"Items":[{"taskType":"juggle"}]})"})
        EXPECT_FALSE(JsonHelper.FromJson<TaskGUI>(text)) << text;
}

} // namespace
} // namespace brinkfall
