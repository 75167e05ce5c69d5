/*
 * Checks the built-in question sheet as data: one record for each day of a leap year, in calendar
 * order, with texts that fit the panel. The fixture loads the texts and parses the first one as
 * JSON, and the tests then walk through its records.
 */
#include "game/question/textos.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <set>

namespace brinkfall {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

class QuestionBank : public Test {
protected:
    QuestionBank() {
        texts.init();
        bank = Json::parse(texts.textos.at(0));
    }

    BuiltInTexts texts;
    Json bank;
};

TEST_F(QuestionBank, HasARecordForEachDayOfALeapYearInOrder) {
    using namespace std::chrono;
    EXPECT_THAT(texts.tablas, ElementsAre("Sheet1"));
    ASSERT_EQ(bank.size(), 366u);

    // Any leap year would do. Its 29 February is record 60 (31 + 29), and adding a day carries
    // over the ends of months.
    sys_days today = 2024y / January / 1;
    for (const Json& record : bank) {
        const year_month_day date = today;
        // The question and the answers are copied from the record itself, so they match by design.
        // What is checked is the date, the fixed values and which keys there are.
        const Json expected = {{"day", unsigned(date.day())},
                               {"month", unsigned(date.month())},
                               {"question", record.at("question")},
                               {"qtype", 3},
                               {"a1", record.at("a1")},
                               {"a2", record.at("a2")},
                               {"a3", record.at("a3")},
                               {"a4", ""},
                               {"correctAnswer", record.at("correctAnswer")},
                               {"tematica", 1}};
        // Compared as text, so the order of the keys counts, and so does a number written as a
        // string.
        EXPECT_EQ(record.dump(), expected.dump());
        today += days(1);
    }
}

// The panel shuffles the answers, so where the right one stands in a record matters only to the sheet. That each place
// holds a fair share shows the column was read as written: not shifted, not fixed to one place, not counted from 0.
TEST_F(QuestionBank, SpreadsTheRightAnswerOverTheThreePlaces) {
    std::map<int, int> counts;
    for (const Json& record : bank)
        ++counts[record.at("correctAnswer")];
    const int fifth = int(bank.size()) / 5;
    // With 366 records a fifth is 73. The map must also hold exactly the keys 1, 2 and 3, so a
    // single 0 or 4 fails.
    EXPECT_THAT(counts, ElementsAre(Pair(1, Ge(fifth)), Pair(2, Ge(fifth)), Pair(3, Ge(fifth))));
}

TEST_F(QuestionBank, RepeatsNothingAndFitsThePanel) {
    // The length is in bytes, so an accented letter in UTF-8 counts as two or more.
    const auto fits = [](std::size_t longest) {
        return AllOf(SizeIs(AllOf(Gt(0u), Le(longest))), Not(HasSubstr("\n")));
    };
    std::set<std::string> asked;
    for (const Json& record : bank) {
        const std::string question = record.at("question");
        // Equal answers fall together in the set, so the size of 3 below proves that they differ.
        const std::set<std::string> answers = {record.at("a1"), record.at("a2"), record.at("a3")};
        EXPECT_TRUE(asked.insert(question).second) << question;
        EXPECT_THAT(question, fits(95));
        EXPECT_THAT(answers, AllOf(SizeIs(3), Each(fits(24)))) << question;
    }
}

TEST_F(QuestionBank, KeepsQuotesAndAccentsThroughTheCompiler) {
    std::string questions;
    for (const Json& record : bank)
        questions += record.at("question");
    EXPECT_THAT(questions, HasSubstr("Salvador Dalí's \"The Persistence of Memory\""));
}

} // namespace
} // namespace brinkfall
