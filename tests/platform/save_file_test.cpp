/*
 * Checks SaveFile, mostly through Preferences, on real files in a temporary folder: `save.db`, its
 * SQLite log and `save.db.backup`. Most tests store a value, damage or block the files, open the
 * game again and check both the value and the notice for the player, often with one more start to
 * see that the state has settled. A second game on the same folder is refused, so one must be
 * destroyed before the next opens; inner blocks and temporaries such as `open().setInt(...)` see
 * to that, and their end also stores what was set. Taking a notice consumes it, so the order of
 * those checks matters.
 */
#include "platform/desktop/save_file.h"

#include "platform/desktop/sqlite.h"
#include "platform/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace brinkfall {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;

/// No file of this process can be written to while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit falls to 0. The hard one stays, so the destructor may raise the soft
        // one again without special rights.
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns; in the other order a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // Runs before the constructor's body sets the limit. With SIGXFSZ ignored, a write beyond the
    // limit fails with an error instead of ending the process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

// Takes away the right to write to a folder while it lives. Root also becomes another effective
// user for that time; if that fails, refused() is true and the test has to skip, as the folder
// would still be writable.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const TempFolder& folder) : path_(folder.path()) {
        fs::permissions(path_, fs::perms{0555});
        // Permissions do not bind root.
        constexpr uid_t nobody = 65534;
        // Comes after the change of permissions, which the new user could not make. For any user
        // but root the first half is false, so nothing is switched and nothing refused.
        refused_ = user_ == 0 && seteuid(nobody) != 0;
    }
    ~ReadOnlyFolder() {
        // The old user has to be back first, since only the owner or root may change the folder's
        // mode.
        EXPECT_EQ(seteuid(user_), 0);
        fs::permissions(path_, fs::perms::owner_all);
    }
    bool refused() const { return refused_; }

private:
    std::string path_;
    uid_t user_ = geteuid();
    bool refused_;
};

struct SaveFileTest : testing::Test {
    Preferences open() { return Preferences(std::make_unique<SaveFile>(folder.path())); }
    // Sets no value, so all that these 600 commits can store is a change left over from before.
    static void playOn(Preferences& prefs) {
        for (int frame = 0; frame < 600; ++frame)
            prefs.commit();
    }

    TempFolder folder;
};

TEST_F(SaveFileTest, EveryTypeAndARemovalSurviveARestart) {
    // The length is given because a plain C string would end at the null: 5 bytes before it, the
    // null, and 6 after it make 12.
    const std::string text("it's \0 \"odd\"", 12);
    {
        Preferences prefs = open();
        prefs.setInt("int", -5);
        prefs.setFloat("float", 0.1f);
        prefs.setString("text'); DROP TABLE prefs; --", text);
        prefs.setString("empty", "");
        prefs.setInt("gone", 1);
        prefs.commit();
        // No commit follows, so the removal reaches the file only through the end of `prefs`.
        prefs.remove("gone");
    }
    Preferences prefs = open();
    EXPECT_EQ(prefs.getInt("int"), -5);
    EXPECT_EQ(prefs.getFloat("float"), 0.1f);
    EXPECT_EQ(prefs.getString("text'); DROP TABLE prefs; --"), text);
    EXPECT_EQ(prefs.getString("empty", "missing"), "");
    EXPECT_FALSE(prefs.has("gone"));
    EXPECT_EQ(prefs.takeNotice(), std::nullopt);
}

TEST_F(SaveFileTest, AKillKeepsTheLastCommitWholeAndFreesTheFolder) {
    const auto buyThenDie = [this] {
        Preferences prefs = open();
        prefs.setInt("tips", 3);
        prefs.setInt("walls", 1);
        prefs.commit();
        prefs.setInt("tips", 1);
        // SIGKILL runs no destructor, so the 1 just set is lost, and the next start must find 3
        // and 1 from the commit.
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so the kill spares the test. That open() succeeds below
    // shows that a dead game no longer holds the folder.
    EXPECT_EXIT(buyThenDie(), testing::KilledBySignal(SIGKILL), "");

    Preferences prefs = open();
    EXPECT_EQ(prefs.getInt("tips"), 3);
    EXPECT_EQ(prefs.getInt("walls"), 1);
    EXPECT_EQ(prefs.takeNotice(), std::nullopt);
}

TEST_F(SaveFileTest, EachDamagedSaveIsKeptAndTheLastGoodCopyTakesItsPlace) {
    open().setInt("tips", 0);
    const std::string good = folder.read("save.db");
    // Plain text, an empty file, a file cut off after 5000 bytes, and one whose first 4096 bytes
    // are intact, so that its header still looks right.
    const std::vector<std::string> damages{"not a database", "", good.substr(0, 5000),
                                           good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
    int round = 0;
    for (const std::string& damage : damages) {
        folder.write("save.db", damage);
        Preferences prefs = open();
        // The copy must hold what the round before stored when it closed: round 0 finds 0 and
        // stores 1, round 1 finds 1 and stores 2, until the last leaves 4.
        EXPECT_EQ(prefs.getInt("tips", -1), round);
        EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("last good copy")));
        prefs.setInt("tips", ++round);
    }
    for (size_t i = 0; i < damages.size(); ++i) {
        const std::string damaged = folder.file(fmt::format("save.db.damaged-{}", i + 1));
        // Compared inside EXPECT_TRUE, so a failure does not print whole database files.
        EXPECT_TRUE(folder.read(fs::path(damaged).filename()) == damages[i]) << i;
        EXPECT_FALSE(fileExists(damaged + "-wal") || fileExists(damaged + "-shm")) << i;
    }
    EXPECT_EQ(open().getInt("tips"), round);
    EXPECT_FALSE(fileExists(folder.file("save.db.backup-wal")) || fileExists(folder.file("save.db.backup-shm")));
}

/// The Tips in a copy of a save, or -1.
int tipsIn(const std::string& file) {
    const TempFolder copy;
    // Opened as the save of a folder of its own, so that looking at it neither repairs nor renews
    // anything in the folder under test.
    fs::copy_file(file, copy.file("save.db"));
    return Preferences(std::make_unique<SaveFile>(copy.path())).getInt("tips", -1);
}

// Each state that a kill can leave while a damaged or missing save is replaced by its copy, and while that is renewed.
TEST_F(SaveFileTest, AKillAtAnyStepOfTheRepairLeavesTheGoodGame) {
    open().setInt("tips", 7);
    const std::string good = folder.read("save.db.backup");
    const std::string damage = "not a database";
    const auto remove = [this](const char* name) { fs::remove(folder.file(name)); };
    const struct {
        std::function<void()> leave;
        // Whether the first start after this state has to tell the player of a repair. It is false
        // where `save.db` itself is intact.
        bool told;
    } states[] = {
        {[&] { folder.write("save.db", damage); }, true},
        {[&] {
             // The log's name among the damaged files is taken while the damaged save is still in
             // its place.
             folder.write("save.db", damage);
             folder.write("save.db.damaged-1-wal", "");
         },
         true},
        {[&] {
             // The damaged save is already set aside, and nothing has replaced it yet.
             folder.write("save.db.damaged-1", damage);
             remove("save.db");
         },
         true},
        {[&] {
             // Copying back stopped after 1000 bytes; that fragment must not pass for the save.
             remove("save.db");
             folder.write("save.db.restoring", good.substr(0, 1000));
         },
         true},
        {[&] { folder.write("save.db.backup.new", good.substr(0, 1000)); }, false},
        {[&] {
             // The new copy is complete and the old one gone, but the new one does not bear its
             // final name yet.
             folder.write("save.db.backup.new", good);
             remove("save.db.backup");
         },
         false},
    };
    int state = 0;
    // The states follow one another in the same folder, so each also meets the files that earlier
    // repairs left.
    for (const auto& [leave, told] : states) {
        SCOPED_TRACE(state++);
        leave();
        // The first start repairs and, where expected, tells of it. The second must find the same
        // game and stay silent.
        for (int start = 0; start < 2; ++start) {
            Preferences prefs = open();
            EXPECT_EQ(prefs.getInt("tips"), 7);
            EXPECT_EQ(prefs.takeNotice().has_value(), told && start == 0);
        }
        EXPECT_EQ(tipsIn(folder.file("save.db.backup")), 7);
    }
}

/// One page of a database without tables, whose list of free pages points past its end.
std::string tablelessButDamaged() {
    std::string page(512, '\0');
    // The length of 16 takes in the null after the 15 visible characters, which belongs to the
    // header.
    page.replace(0, 16, std::string("SQLite format 3\0", 16));
    // Writes the highest byte first, whatever the machine's own order: put(32, 8) sets bytes 32 to
    // 35 to 0, 0, 0 and 8.
    const auto put = [&page](size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte)
            page[at + size_t(byte)] = char(value >> (24 - 8 * byte));
    };
    page[16] = 2; // 512 bytes a page
    page[18] = page[19] = 1;
    page[21] = 64;
    page[22] = page[23] = 32;
    put(24, 1);
    put(28, 1);
    put(32, 8); // The first free page, which is not there.
    put(44, 4);
    put(56, 1);
    page[100] = 0x0d;
    page[105] = 2;
    return page;
}

TEST_F(SaveFileTest, WithoutAGoodCopyADamagedSaveGivesANewGameThatSaves) {
    for (const std::string& damage : {std::string("not a database"), tablelessButDamaged()}) {
        folder.write("save.db", damage);
        {
            Preferences prefs = open();
            EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("new game")));
            prefs.setInt("tips", 5);
        }
        {
            Preferences prefs = open();
            EXPECT_EQ(prefs.getInt("tips"), 5);
            EXPECT_EQ(prefs.takeNotice(), std::nullopt);
        }
        EXPECT_TRUE(folder.read("save.db.damaged-1") == damage);
        // With this file gone the next round's damaged save gets number 1 again, and without the
        // copy that the new game made there is again nothing to restore.
        fs::remove(fs::path(folder.path()) / "save.db.damaged-1");
        fs::remove(fs::path(folder.path()) / "save.db.backup");
    }
}

TEST_F(SaveFileTest, ACopyThatCannotBeReadIsKeptAndNeverWrittenOver) {
    const std::string damagedCopy = "a copy that is not a database";
    // In the first round there is no save at all, only the unreadable copy, and that must still be
    // told rather than pass for a first start.
    for (const bool saveIsDamaged : {false, true}) {
        if (saveIsDamaged)
            folder.write("save.db", "not a database either");
        folder.write("save.db.backup", damagedCopy);
        {
            Preferences prefs = open();
            EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("new game")));
            prefs.setInt("tips", 5);
        }
        EXPECT_TRUE(folder.read("save.db.backup.damaged-1") == damagedCopy);
        {
            Preferences prefs = open();
            EXPECT_EQ(prefs.getInt("tips"), 5);
            EXPECT_EQ(prefs.takeNotice(), std::nullopt);
        }
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
    }
}

TEST_F(SaveFileTest, ACopyThatIsAFolderIsKeptAsideAndANewOneIsMade) {
    const struct {
        const char* save;
        int tips;
        // A part of the expected notice, or null where the save is good and the player must hear
        // nothing.
        const char* told;
    } rows[] = {{"good", 3, nullptr}, {"damaged", -1, "new game"}, {"missing", -1, "could not be found"}};
    for (const auto& [save, tips, told] : rows) {
        SCOPED_TRACE(save);
        open().setInt("tips", 3);
        fs::remove(folder.file("save.db.backup"));
        fs::create_directory(folder.file("save.db.backup"));
        // `save` is a char pointer, so one side has to be a std::string for the text, not the
        // address, to be compared.
        if (save == std::string("damaged"))
            folder.write("save.db", "not a database");
        if (save == std::string("missing"))
            fs::remove(folder.file("save.db"));
        {
            Preferences prefs = open();
            EXPECT_EQ(prefs.getInt("tips", -1), tips);
            if (told) {
                EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr(told)));
            }
            // With a good save this is the first look, so no notice came at all; otherwise it
            // shows that there was just the one.
            EXPECT_EQ(prefs.takeNotice(), std::nullopt);
            prefs.setInt("tips", 4);
        }
        EXPECT_TRUE(fs::is_directory(folder.file("save.db.backup.damaged-1")));
        // The copy is a file again and holds the 4 that was set last, so the folder did not block
        // its renewal.
        EXPECT_EQ(tipsIn(folder.file("save.db.backup")), 4);
        EXPECT_EQ(open().takeNotice(), std::nullopt);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
    }
}

TEST_F(SaveFileTest, AnEmptySaveIsDamagedUnlessItIsAFirstStartThatWasKilled) {
    for (const bool withCopy : {false, true}) {
        SCOPED_TRACE(withCopy);
        folder.write("save.db", "");
        // Even an empty copy shows that this is no first start. Both files are then set aside, and
        // a single notice tells of the new game.
        if (withCopy)
            folder.write("save.db.backup", "");
        {
            Preferences prefs = open();
            if (withCopy) {
                EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("new game")));
            }
            EXPECT_EQ(prefs.takeNotice(), std::nullopt);
            prefs.setInt("tips", 5);
        }
        EXPECT_EQ(fileExists(folder.file("save.db.damaged-1")), withCopy);
        EXPECT_EQ(fileExists(folder.file("save.db.backup.damaged-1")), withCopy);
        Preferences prefs = open();
        EXPECT_EQ(prefs.getInt("tips"), 5);
        EXPECT_EQ(prefs.takeNotice(), std::nullopt);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
    }
}

TEST_F(SaveFileTest, AFullDiskIsToldOnceAndTheCommitIsRetried) {
    Preferences prefs = open();
    prefs.setInt("tips", 5);
    prefs.commit();
    {
        const FullDisk full;
        prefs.setInt("walls", 1);
        // These 600 commits and the synced one after them meet the full disk, yet together they
        // may leave only one notice.
        playOn(prefs);
        EXPECT_FALSE(prefs.commitAndSync());
    }
    EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("can't be saved")));
    EXPECT_EQ(prefs.takeNotice(), std::nullopt);

    // "walls" is not set again, so these commits must bring the change that failed before.
    playOn(prefs);
    const TempFolder copy;
    // Copied while `prefs` is still open, so what its end may store cannot hide a commit that was
    // not retried.
    fs::copy(folder.path(), copy.path());
    EXPECT_EQ(SaveFile(copy.path()).load().values, (StoredValues{{"tips", 5}, {"walls", 1}}));
}

TEST_F(SaveFileTest, AReadOnlyFolderStillLoadsAndSavesOnceItIsWritable) {
    open().setInt("tips", 5);
    {
        // Optional, so that reset() can make the folder writable while the same Preferences lives
        // on.
        std::optional<ReadOnlyFolder> readOnly(folder);
        if (readOnly->refused())
            GTEST_SKIP() << "This root cannot give up its rights";
        Preferences prefs = open();
        EXPECT_EQ(prefs.getInt("tips"), 5);
        prefs.setInt("tips", 6);
        prefs.commit();
        EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("can't be saved")));

        readOnly.reset();
        // The 6 that failed above is stored now, without being set again.
        EXPECT_TRUE(prefs.commitAndSync());
    }
    EXPECT_EQ(open().getInt("tips"), 6);
}

/// A save whose last commit, "tips" 2, is only in the log, with no index of the log beside it; as a kill leaves it on a
/// disk that was then mounted read-only, or copied without the index.
void leaveUnindexedLog(const TempFolder& folder) {
    const TempFolder writing;
    Preferences(std::make_unique<SaveFile>(writing.path())).setInt("tips", 1);
    Database keeper(writing.file("save.db"));
    // Without automatic checkpoints the update stays in the log, and `save.db` itself still says
    // 1.
    keeper.execute("PRAGMA wal_autocheckpoint = 0; UPDATE prefs SET value = 2 WHERE key = 'tips'");
    // Has to happen while `keeper` is open: when the last connection closes, SQLite moves the log
    // into the database and deletes it.
    for (const char* name : {"save.db", "save.db-wal"})
        fs::copy_file(writing.file(name), folder.file(name));
}

/// Nothing can be copied to the temporary folder while it lives.
class NoTemporaryFolder {
public:
    NoTemporaryFolder() { setenv("TMPDIR", "/nonexistent", 1); }
    ~NoTemporaryFolder() { before_ ? setenv("TMPDIR", before_->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    // Read before the constructor's body replaces the variable, and kept as a string because
    // setenv may invalidate the pointer that getenv gave. Without a value the destructor unsets
    // the variable again.
    std::optional<std::string> before_ =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

TEST_F(SaveFileTest, AnUnindexedLogIsReadInAReadOnlyFolderOrWithoutRoomForACopy) {
    for (const bool readOnly : {true, false}) {
        const TempFolder place;
        leaveUnindexedLog(place);
        {
            // Each round sets up one obstacle only: a folder that can't be written to, or no place
            // for a temporary copy. Declared before `prefs`, they outlast it, so the game also
            // closes under the same obstacle.
            std::optional<ReadOnlyFolder> unwritable;
            std::optional<NoTemporaryFolder> noRoom;
            if (readOnly)
                unwritable.emplace(place);
            else
                noRoom.emplace();
            if (unwritable && unwritable->refused())
                GTEST_SKIP() << "This root cannot give up its rights";
            Preferences prefs(std::make_unique<SaveFile>(place.path()));
            EXPECT_EQ(prefs.getInt("tips"), 2) << readOnly;
            EXPECT_EQ(prefs.takeNotice(), std::nullopt) << readOnly;
        }
        EXPECT_EQ(Preferences(std::make_unique<SaveFile>(place.path())).getInt("tips"), 2) << readOnly;
    }
}

TEST_F(SaveFileTest, AnOlderStateThatWasLoadedIsToldAndNeverStoredOverTheNewer) {
    leaveUnindexedLog(folder);
    {
        std::optional<ReadOnlyFolder> readOnly(folder);
        if (readOnly->refused())
            GTEST_SKIP() << "This root cannot give up its rights";
        // Both obstacles at once keep the log from being read, so the load gives the 1 in
        // `save.db` instead of the newer 2.
        std::optional<NoTemporaryFolder> noRoom(std::in_place);
        Preferences prefs = open();
        noRoom.reset();
        EXPECT_EQ(prefs.getInt("tips"), 1);
        EXPECT_THAT(prefs.takeNotice(), Optional(HasSubstr("older")));
        prefs.setInt("tips", 3);
        readOnly.reset();
        // The folder is writable again, but the 3 builds on the old state. Storing it would bury
        // the 2 in the log, so the commit must fail, and the next start finds 2.
        EXPECT_FALSE(prefs.commitAndSync());
    }
    EXPECT_EQ(open().getInt("tips"), 2);
}

TEST_F(SaveFileTest, ASecondGameOnTheSameFolderIsRefused) {
    // Has to be a named object: a temporary would be gone, and the folder free, before the second
    // open().
    const Preferences first = open();
    EXPECT_THAT([this] { open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

} // namespace
} // namespace brinkfall
