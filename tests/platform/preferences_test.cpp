/*
 * Checks Preferences against stores in memory instead of a disk. The fixture hands each
 * Preferences a store that starts with the given values and appends each write to a list the test
 * owns, so a test can compare exactly what a commit passed down. Warnings gather beside it, and
 * take() empties them, so a check sees only what was logged since the one before. The last test
 * uses a store that throws, to follow how failed writes become notices.
 */
#include "platform/preferences.h"

#include "support/captured_warnings.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct RecordingStore : PreferenceStore {
    RecordingStore(StoredValues values, std::vector<StoredChanges>& commits) : values(values), commits(commits) {}
    Contents load() override { return {values}; }
    void write(const StoredChanges& changes, bool) override { commits.push_back(changes); }

    StoredValues values;
    // A reference, because Preferences takes ownership of the store while the test still has to
    // read the list.
    std::vector<StoredChanges>& commits;
};

/// A disk that is nearly full: while `full`, every synced write fails and so does every other one.
struct NearlyFullStore : PreferenceStore {
    explicit NearlyFullStore(const bool& full) : full(full) {}
    Contents load() override { return {}; }
    void write(const StoredChanges&, bool sync) override {
        // A synced write throws before it is counted. Of the others the second, fourth and so on
        // throw: `writes` 1 passes, 2 throws, 3 passes.
        if (full && (sync || ++writes % 2 == 0))
            throw std::runtime_error("database or disk is full");
    }

    const bool& full;
    int writes = 0;
};

struct PreferencesTest : testing::Test {
    Preferences load(StoredValues values) { return Preferences(std::make_unique<RecordingStore>(values, commits)); }

    std::vector<StoredChanges> commits;
    CapturedWarnings warnings;
};

TEST_F(PreferencesTest, AValueThatCannotBeReadFallsBackWithAWarningThatNamesItsKey) {
    // 1LL << 40 is 1099511627776, too large for a 32-bit int, while -1 is readable but below the
    // minimum of 0 asked for here.
    const Preferences prefs = load({{"word", "many"}, {"huge", 1LL << 40}, {"half", 2.5}, {"nan", "nan"}, {"low", -1}});
    for (const char* key : {"word", "huge", "half", "nan", "low"}) {
        EXPECT_EQ(prefs.getInt(key, 7, 0, 100), 7) << key;
        EXPECT_THAT(warnings.take(), HasSubstr(key));
    }
    // A fallback outside the range is no value that the caller will use.
    EXPECT_EQ(prefs.getInt("low", -1, 0, 100), -1);
    EXPECT_THAT(warnings.take(), AllOf(HasSubstr("low"), HasSubstr("not used"), Not(HasSubstr("-1"))));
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
    // "same" is listed although it ends at the value it began with, since removeAll() came in
    // between. The second commit adds no entry.
    EXPECT_THAT(commits, ElementsAre(StoredChanges{{"same", 1}, {"text", std::nullopt}}));
}

TEST_F(PreferencesTest, ASpellOfFailedWritesIsToldOnceAndEndsOnlyWithASyncedOne) {
    bool full = true;
    Preferences prefs(std::make_unique<NearlyFullStore>(full));
    const auto playFor = [&prefs](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The number differs from the last one, so that each commit has something to write.
            prefs.setInt("frame", frame);
            prefs.commit();
        }
    };
    const auto notices = [&prefs] {
        int count = 0;
        while (prefs.takeNotice())
            ++count;
        return count;
    };
    playFor(1800);
    EXPECT_FALSE(prefs.commitAndSync());
    EXPECT_EQ(notices(), 1);

    full = false;
    playFor(60);
    full = true;
    playFor(1800);
    // The 60 writes that succeeded were not synced, so the spell goes on and the failures after
    // them bring no second notice.
    EXPECT_EQ(notices(), 0);

    full = false;
    EXPECT_TRUE(prefs.commitAndSync());
    full = true;
    playFor(1800);
    EXPECT_EQ(notices(), 1);
}

} // namespace
} // namespace brinkfall
