/*
 * Runs the bot's long games and the trials as the command line asks. Each mode is a callback that
 * does its whole work inside `CLI11_PARSE`, and the callbacks see `options` by reference. What a
 * bot or trial throws ends up in the handler of `main`, which logs it and returns 1.
 */
#include "engine/core/log.h"
#include "soak/bot.h"
#include "soak/trials.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

using namespace brinkfall;

namespace {

constexpr double sitting = 1200;
constexpr double secondsAway = 9 * 3600;
// Long enough to run the bank dry, and to be greeted with Counters on the way back.
constexpr double secondsWithoutSpending = 3600;

void report(const Bot& bot) {
    fmt::print("{:.2f} h played, level index {}, {} controls used\n", bot.secondsPlayed() / 3600, bot.state().level,
               bot.used().size());
    // Output to a file is held in a buffer, so without the flush progress would show late.
    std::fflush(stdout);
}

void playToLevel(const PlayerOptions& options, int level) {
    Bot bot(options);
    // The level is read only once the machine runs, at the start as well as after each restart.
    for (bot.getBackToMachine(); bot.state().level < level; bot.getBackToMachine()) {
        // Sittings last at least 1,200 seconds, so at most the first three go without paying. The
        // hours away do not count as played.
        bot.spendMoney(bot.secondsPlayed() >= secondsWithoutSpending);
        bot.playSensibly(sitting);
        report(bot);
        bot.restart(secondsAway);
    }
    fmt::print("Used: {}\nNever used: {}\n", fmt::join(bot.used(), " "), fmt::join(bot.neverUsed(), " "));
}

void playAtRandom(const PlayerOptions& options, double hours) {
    Bot bot(options);
    while (bot.secondsPlayed() < hours * 3600) {
        bot.playAtRandom(90);
        // This also proves that the game can still be played after the random taps, since it
        // throws if the bot cannot get back to the machine. An hour takes at most 33 passes of 110
        // seconds or more.
        bot.playSensibly(20);
    }
    report(bot);
}

} // namespace

int main(int argc, char** argv) try {
    PlayerOptions options;
    CLI::App commandLine("Plays Brinkfall Surge! for a long time, or breaks it on purpose.", "brinkfall-soak");
    // CLI11 runs callbacks in the order the options were added, so plain values must stay above
    // the modes that use them.
    commandLine.add_option("--data-dir", options.dataDir, "A folder to play in; its save is spoilt")->required();
    commandLine.add_option("--seed", options.seed, "Of the game and the bot");
    int processes = 1;
    commandLine.add_option("--processes", processes, "How many games --bad-saves plays at once");
    commandLine.add_option_function<int>(
        "--to-level", [&](int level) { playToLevel(options, level); }, "Play sensibly up to this level index");
    commandLine.add_option_function<double>(
        "--random-hours", [&](double hours) { playAtRandom(options, hours); }, "Tap at random for so long");
    commandLine.add_option_function<int>(
        "--kills", [&](int kills) { survivesKills(options, kills); },
        "Kill the game so many times, every other one just after the bot spends");
    commandLine.add_flag_callback(
        "--bad-saves", [&] { survivesBadSavedValues(options, 1, processes); },
        "Spoil each key of the folder's save in turn");
    commandLine.add_flag_callback(
        "--bad-config", [&] { survivesBadRemoteValues(options, 1); }, "Spoil each remote key in turn");
    // The macro itself returns from `main` after a request for help or a parse error.
    CLI11_PARSE(commandLine, argc, argv);
    return 0;
} catch (const std::exception& error) {
    logError("{}", error.what());
    return 1;
}
