/*
 * Turns the arguments into a CommandLine, and prints the help, the version or a mistake on the
 * streams it is given. The options write into `result` and `faults` during the parse, and a parse
 * exception becomes an exit status. Ending the program is left to the caller.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/ostream.h>

#include <ostream>

namespace brinkfall {

CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine result;
    CLI::App commandLine("Brinkfall Surge!, a coin-pusher game.", "brinkfall");
    commandLine.set_version_flag("--version", "brinkfall " BRINKFALL_VERSION);
    commandLine.add_option("--data-dir", result.dataDir, "Keep the save and all other files in this folder")
        ->type_name("DIR");
    commandLine.add_flag("--debug-log", result.debugLog, "Write the debug log to standard error");
    std::vector<std::string> faults;
    const std::vector<std::string> faultNames(std::begin(storeFaultNames), std::end(storeFaultNames));
    // Splitting at the comma makes "declined,late" two names, each checked against the list.
    // Without extra arguments, a separate word after them is not taken as a third.
    const CLI::Option* storeFaults =
        commandLine
            .add_option("--store-faults", faults,
                        "For development: how the sandbox store goes wrong, such as declined,late")
            ->type_name("FAULT,...")
            ->delimiter(',')
            ->allow_extra_args(false)
            ->check(CLI::IsMember(faultNames));
    // In CLI11 the help and version requests derive from ParseError too, so their handlers stand
    // before the general one, which would report them as mistakes.
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp& request) {
        result.exitStatus = commandLine.exit(request, out, err);
    } catch (const CLI::CallForVersion& request) {
        result.exitStatus = commandLine.exit(request, out, err);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(err,
                   "brinkfall: {} (usage: brinkfall [--data-dir DIR] [--debug-log] [--store-faults FAULT,...] "
                   "[--help] [--version])\n",
                   mistake.what());
        result.exitStatus = usageStatus;
    }
    // Stays unset when the option is absent, so that the faults of settings.json remain in force.
    if (storeFaults->count() > 0)
        result.storeFaults = namedStoreFaults(faults);
    return result;
}

} // namespace brinkfall
