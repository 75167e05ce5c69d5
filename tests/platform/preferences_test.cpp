#include "platform/preferences.h"

#include "support/captured_warnings.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RecordingStore : PreferenceStore {
    RecordingStore(StoredValues values, std::vector<StoredChanges>& commits) : values(values), commits(commits) {}
    Contents load() override { return {values}; }
    void write(const StoredChanges& changes, bool) override { commits.push_back(changes); }

    StoredValues values;
    std::vector<StoredChanges>& commits;
};

struct PreferencesTest : testing::Test {
    Preferences load(StoredValues values) { return Preferences(std::make_unique<RecordingStore>(values, commits)); }

    std::vector<StoredChanges> commits;
    CapturedWarnings warnings;
};

TEST_F(PreferencesTest, AValueThatCannotBeReadFallsBackWithAWarningThatNamesItsKey) {
    const Preferences prefs = load({{"word", "many"}, {"huge", 1LL << 40}, {"half", 2.5}, {"nan", "nan"}, {"low", -1}});
    for (const char* key : {"word", "huge", "half", "nan", "low"}) {
        EXPECT_EQ(prefs.getInt(key, 7, 0, 100), 7) << key;
        EXPECT_THAT(warnings.take(), HasSubstr(key));
    }
    EXPECT_EQ(prefs.getInt("huge", 7), 7);
    EXPECT_EQ(prefs.getFloat("nan", 7), 7);
    EXPECT_EQ(prefs.getString("low", "none"), "none");
}

TEST_F(PreferencesTest, NumbersReadWhateverTheirFormAndAMissingKeyIsNoFault) {
    const Preferences prefs = load({{"comma", "2,5"}, {"point", "2.5"}, {"whole", 3}, {"text", "12"}});
    EXPECT_EQ(prefs.getFloat("comma"), 2.5f);
    EXPECT_EQ(prefs.getFloat("point"), 2.5f);
    EXPECT_EQ(prefs.getFloat("whole"), 3);
    EXPECT_EQ(prefs.getInt("text"), 12);
    EXPECT_EQ(prefs.getInt("missing", 4), 4);
    EXPECT_EQ(warnings.take(), "");
}

TEST_F(PreferencesTest, ACommitCarriesOnlyWhatChanged) {
    Preferences prefs = load({{"same", 1}, {"text", "a"}});
    prefs.setInt("same", 1);
    prefs.setString("text", "a");
    prefs.remove("missing");
    prefs.commit();
    EXPECT_THAT(commits, ElementsAre());

    prefs.removeAll();
    prefs.setInt("same", 1);
    prefs.commit();
    prefs.commit();
    EXPECT_THAT(commits, ElementsAre(StoredChanges{{"same", 1}, {"text", std::nullopt}}));
}

} // namespace
} // namespace brinkfall
