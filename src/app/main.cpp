/*
 * Runs the program from its arguments to its exit status: 0 after play, help or version, 2 for a
 * mistake on the command line, 1 when an exception ends it.
 */
#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "platform/window.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace brinkfall;
    const CommandLine commandLine = parseCommandLine(argc, argv, std::cout, std::cerr);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    enableDebugLog(commandLine.debugLog);
    runInWindow(commandLine.dataDir, commandLine.storeFaults);
    return 0;
} catch (const std::exception& error) {
    brinkfall::logError("{}", error.what());
    brinkfall::showFatalError(brinkfall::gameTitle, error.what());
    return 1;
}
