#include "app/frame_loop.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) try {
    using namespace brinkfall;
    std::optional<std::string> dataDir;
    CLI::App commandLine("Brinkfall Surge!, a coin-pusher game.", "brinkfall");
    commandLine.set_version_flag("--version", BRINKFALL_VERSION);
    commandLine.add_option("--data-dir", dataDir, "Keep the save and all other files in this folder")->type_name("DIR");
    commandLine.add_flag_callback(
        "--debug-log", [] { enableDebugLog(true); }, "Write the debug log to standard error");
    CLI11_PARSE(commandLine, argc, argv);
    runInWindow(dataDir);
    return 0;
} catch (const std::exception& error) {
    brinkfall::logError("{}", error.what());
    brinkfall::showFatalError(brinkfall::gameTitle, error.what());
    return 1;
}
