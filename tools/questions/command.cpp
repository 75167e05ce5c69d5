/*
 * Parses the arguments, then passes the sources through a chain: the client is given to the
 * reader, and the reader to the manager, whose generate call does the work for the output path. An
 * exception from any of these is logged and becomes a failing exit code.
 */
#include "questions/command.h"

#include "engine/core/log.h"
#include "questions/source_writer.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace brinkfall {

int runQuestionsCommand(int argc, const char* const* argv) {
    std::vector<std::string> sources;
    std::string output;
    bool verbose = false;

    CLI::App command("Turns a spreadsheet's tables into the source of the game's built-in texts.");
    command
        .add_option("sources", sources,
                    "Files or HTTP addresses. NAME.csv is one table; anything else holds\n"
                    R"(a JSON list of tables: [{"name": "...", "data": "..."}])")
        ->required();
    command.add_option("-o,--output", output, "The source file to write")->required();
    command.add_flag("-v,--verbose", verbose, "Show the tables as they are read");
    // Returns from this function on a bad argument or a request for help, before any source is
    // touched.
    CLI11_PARSE(command, argc, argv);
    enableDebugLog(verbose);

    try {
        SpreadsheetClient client(sources);
        SpreadsheetsGet reader(client);
        SpreadSheetData_Manager(reader, output).generate();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace brinkfall
