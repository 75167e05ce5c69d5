/*
 * Feeds argument lists to parseCommandLine and checks what comes back: an exit status, the text on
 * the two streams and the parsed options. Each test goes through parse, which supplies the program
 * name and keeps both streams as strings. A filled exit status means the program is to end with
 * it, while an empty one lets the game start.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <sstream>

namespace brinkfall {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct Parsed {
    CommandLine commandLine;
    std::string out;
    std::string err;
};

Parsed parse(std::vector<const char*> arguments) {
    // The parser takes its arguments as main gets them, so the program name has to hold place 0.
    // parse({}) therefore passes a count of 1, not 0.
    arguments.insert(arguments.begin(), "brinkfall");
    std::ostringstream out;
    std::ostringstream err;
    CommandLine commandLine = parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {std::move(commandLine), out.str(), err.str()};
}

TEST(CommandLineTest, MistakesEndWithStatusTwoAndOneLineOfUsage) {
    // Besides unknown names, the list has a value missing at the end of the line, a surplus word
    // after a good value, and fault lists where one bad name spoils the whole. "Late" is a mistake
    // because fault names are case-sensitive: "late" is accepted further down.
    const std::vector<std::vector<const char*>> mistakes = {{"--bogus"},
                                                            {"--data-dir"},
                                                            {"-x"},
                                                            {"stray"},
                                                            {"--debug-log", "--data-dir"},
                                                            {"--data-dir", "a", "b"},
                                                            {"--store-faults"},
                                                            {"--store-faults", "declined,bogus"},
                                                            {"--store-faults", "Late"}};
    for (const auto& mistake : mistakes) {
        SCOPED_TRACE(mistake.front());
        const Parsed parsed = parse(mistake);
        EXPECT_EQ(parsed.commandLine.exitStatus, usageStatus);
        EXPECT_EQ(parsed.out, "");
        EXPECT_THAT(parsed.err, StartsWith("brinkfall: "));
        EXPECT_THAT(parsed.err, HasSubstr("usage: brinkfall [--data-dir DIR]"));
        EXPECT_THAT(parsed.err, EndsWith(")\n"));
        // Together with the ending checked above, a single newline means that the message and the
        // usage share one line.
        EXPECT_EQ(std::count(parsed.err.begin(), parsed.err.end(), '\n'), 1);
    }
}

TEST(CommandLineTest, HelpAndVersionEndAtOnceWithoutAMistake) {
    const Parsed version = parse({"--version"});
    EXPECT_EQ(version.commandLine.exitStatus, 0);
    EXPECT_EQ(version.out, "brinkfall 1.0.0\n");

    const Parsed help = parse({"--help"});
    EXPECT_EQ(help.commandLine.exitStatus, 0);
    EXPECT_THAT(help.out, HasSubstr("--data-dir DIR"));
    EXPECT_EQ(help.err + version.err, "");
}

TEST(CommandLineTest, GoodOptionsLetTheGameStart) {
    const Parsed bare = parse({});
    // Empty is not the same as 0 here: 0 would end the program at once with success, as --version
    // does.
    EXPECT_EQ(bare.commandLine.exitStatus, std::nullopt);
    EXPECT_EQ(bare.commandLine.dataDir, std::nullopt);
    EXPECT_FALSE(bare.commandLine.debugLog);
    EXPECT_FALSE(bare.commandLine.storeFaults.has_value());

    // The path holds a space and must come through whole, as one argument. The fault list is split
    // at its comma.
    const Parsed full = parse({"--debug-log", "--data-dir", "/tmp/a game", "--store-faults", "lostConfirmation,late"});
    EXPECT_EQ(full.commandLine.exitStatus, std::nullopt);
    EXPECT_EQ(full.commandLine.dataDir, "/tmp/a game");
    EXPECT_TRUE(full.commandLine.debugLog);
    ASSERT_TRUE(full.commandLine.storeFaults.has_value());
    const StoreFaults& faults = *full.commandLine.storeFaults;
    // Comparing all four flags also shows that the two faults not named stay off.
    EXPECT_EQ(std::tuple(faults.declined, faults.pending, faults.late, faults.lostConfirmation),
              std::tuple(false, false, true, true));
    EXPECT_EQ(full.out + full.err, "");
}

} // namespace
} // namespace brinkfall
