/*
 * Reads the command line into PlayerOptions, builds one Player from them and lets runScript feed
 * it commands from the script file or from standard input. Answers go to standard output. The exit
 * code is 0 only if the whole script succeeded; an exception that escapes is logged and gives 1.
 */
#include "drive/player.h"
#include "drive/script.h"
#include "engine/core/log.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace brinkfall;

namespace {

std::int64_t parseNow(const std::string& text) {
    if (const auto milliseconds = parseDateTime(text))
        return *milliseconds;
    throw CLI::ValidationError("--now", "expected a time such as 2026-03-01T10:00:00");
}

glm::ivec2 parseSize(const std::string& text) {
    std::istringstream words(text);
    glm::ivec2 size(0);
    char times = 0;
    words >> size.x >> times >> size.y;
    // "540x960" reads as 540, 'x', 960 and ends the stream. "540" leaves times at 0, "540x" leaves
    // y at 0, and "540x960px" stops before the end, so all three are refused.
    if (times != 'x' || !words.eof() || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192)
        throw CLI::ValidationError("--size", "expected a size such as 540x960, each from 16 to 8192");
    return size;
}

} // namespace

int main(int argc, char** argv) try {
    PlayerOptions options;
    std::string scriptFile;
    CLI::App commandLine("Plays Brinkfall Surge! from a script, without a display.", "brinkfall-drive");
    commandLine.add_option("--data-dir", options.dataDir, "The folder of the save")->required();
    commandLine.add_option("--seed", options.seed, "Of the random generators");
    commandLine.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.startMs = parseNow(text); }, "The wall clock at the start");
    commandLine.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = parseSize(text); }, "Of the window, as 540x960");
    commandLine.add_flag_callback(
        "--debug-log", [] { enableDebugLog(true); }, "Write the debug log to standard error");
    commandLine.add_option("script", scriptFile, "The commands; else standard input")->check(CLI::ExistingFile);
    // A ValidationError thrown by the option callbacks is caught inside this macro, which prints
    // it and returns from main before a Player exists.
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream script(scriptFile);
    Player player(options);
    return runScript(player, scriptFile.empty() ? std::cin : script, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
    logError("{}", error.what());
    return 1;
}
