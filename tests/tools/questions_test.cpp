/*
 * Tests the questions tool from reading CSV, through writing C++ string literals, to the whole
 * command run in this process. The command's fixture serves tables from a loopback server and
 * keeps local sources and the output in a temporary folder. Its tests judge a run by the exit
 * code, the collected log and the output file.
 */
#include "engine/core/log.h"
#include "questions/command.h"
#include "questions/csv.h"
#include "questions/source_writer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace brinkfall {
namespace {

using namespace testing;
using namespace std::string_literals;

// Covers a byte order mark, both kinds of line end, doubled quotes, a line break within a cell and
// a blank row. The type belongs to the column: `n` becomes numbers, while 1912 stays text beside
// Dalí, and 8 stays text beside 007, which would lose its zeros as a number.
TEST(QuestionsCsv, ReadsEveryCellBackExactly) {
    EXPECT_EQ(csvToJson("\xEF\xBB\xBFn,text,answer,code\r\n"
                        "1,\"a, \"\"b\"\"\nc\\\",1912,007\r\n"
                        "\r\n"
                        "-2,,Dalí,8"),
              R"([{"n":1,"text":"a, \"b\"\nc\\","answer":"1912","code":"007"},)"
              R"({"n":-2,"text":"","answer":"Dalí","code":"8"}])");
}

// Rows are counted with the heading as row 1, so the short row under one good row is row 3. In the
// last case 0xED opens a three-byte UTF-8 sequence, which the line feed cuts short.
TEST(QuestionsCsv, SaysWhatIsWrongWithATable) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no heading row"},
        {"a,b\n1,2\n3\n", "row 3: expected 2 cells, found 1"},
        {"a\n\"open\n", "row 2: a quote is never closed"},
        {"a\n\"x\"y\n", "row 2: text follows a closing quote"},
        {"a,a\n1,2\n", "two columns are headed \"a\""},
        {"a\nDal\xED\n", "UTF-8"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { csvToJson(entry.first); }, ThrowsMessage<std::exception>(HasSubstr(entry.second)));
}

// The compiler is the judge: what it reads from a literal must be written as that same literal.
#define EXPECT_READS_BACK(literal) EXPECT_EQ(stringLiteral(literal##s), #literal)

// The macro pastes an `s` onto the literal to make a std::string, so that text after a zero byte
// still counts.
TEST(QuestionsSource, NoTextCanBreakOutOfItsLiteral) {
    EXPECT_READS_BACK("a\"b");
    EXPECT_READS_BACK("one \\n two \\\\ last \\");
    EXPECT_READS_BACK("\\\"); exit(1); //");
    // An octal escape takes at most three digits, so \0007 is a zero byte and then the digit 7.
    // Written as \07 it would be a single character.
    EXPECT_READS_BACK("line\015\012zero\0007");
    EXPECT_READS_BACK("caf\303\251 ?\?/");
}

TEST(QuestionsSource, NormalizaTrimsOnlyTheEnds) {
    EXPECT_EQ(SpreadSheetData_Manager::normaliza(" \ta b\r\n"), "a b");
    EXPECT_EQ(SpreadSheetData_Manager::normaliza("  "), "");
    EXPECT_EQ(SpreadSheetData_Manager::normaliza(std::nullopt), "");
}

// Starts each test with an old output file in place, so that a test can tell whether the command
// replaced it.
class QuestionsCommand : public Test {
protected:
    QuestionsCommand() {
        std::string pattern = TempDir() + "brinkfall-questions-XXXXXX";
        folder = mkdtemp(pattern.data());
        output = write("textos.cpp", "the old source");
        listenToLog([this](LogLevel, std::string_view line) { log += line; });

        server.Get("/tables", [](const httplib::Request&, httplib::Response& response) {
            // The names are out of alphabetical order, so sorting would show, and one holds a
            // quote that must be escaped in the source.
            response.set_content(R"([{"name":"Z\"","data":"first"},{"name":"A","data":"second"}])", "application/json");
        });
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // A stop before the server listens would be missed, and the thread's join would then hang.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~QuestionsCommand() override {
        server.stop();
        // The listener holds `this` and writes to `log`, so it must go before the fixture does.
        listenToLog({});
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string& name, std::string_view text) const {
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    int run(const std::vector<std::string>& sources) const {
        // Holds bare pointers into `output` and `sources`, which both outlive the call. The first
        // entry stands for the program's name.
        std::vector<const char*> arguments = {"brinkfall-questions", "--output", output.c_str()};
        for (const std::string& source : sources)
            arguments.push_back(source.c_str());
        return runQuestionsCommand(static_cast<int>(arguments.size()), arguments.data());
    }

    std::string written() const {
        std::ifstream file(output);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path folder;
    std::string output;
    std::string log;
    std::string address;
    httplib::Server server;
    // Declared after the server, so it is destroyed first: it joins while the server still exists.
    std::jthread serving;
};

// Contents and names are parallel lists, so "second" belongs to "A". A CSV file's table takes the
// file's name without its extension.
TEST_F(QuestionsCommand, WritesAllContentsThenAllNamesInTheOrderRead) {
    ASSERT_EQ(run({address + "/tables", write("Local.csv", "n\n7\n")}), 0) << log;
    EXPECT_THAT(written(), AllOf(Not(HasSubstr("the old source")), HasSubstr(R"(
    textos.push_back("first"s);
    textos.push_back("second"s);
    textos.push_back("[{\"n\":7}]"s);
    tablas.push_back("Z\""s);
    tablas.push_back("A"s);
    tablas.push_back("Local"s);
})")));
}

TEST_F(QuestionsCommand, AFailedReadNamesItsSourceAndLeavesTheOldFile) {
    // The good source is read first, which shows that even a run that has already read a table
    // writes nothing once a later source fails.
    const std::string good = write("Good.csv", "n\n7\n");
    for (const std::string& bad :
         {address + "/missing", (folder / "absent.csv").string(), write("ragged.csv", "a,b\n1\n"),
          write("page.json", "<html>"), write("none.json", "[]"), write("nameless.json", R"([{"data":""}])")}) {
        EXPECT_NE(run({good, bad}), 0) << bad;
        // The log grows over the loop, but each source has a different name, so an earlier message
        // cannot satisfy a later check.
        EXPECT_THAT(log, HasSubstr("cannot read " + bad));
        EXPECT_EQ(written(), "the old source");
    }
}

TEST_F(QuestionsCommand, AFailedWriteIsAnError) {
    // The parent folder does not exist, so the file cannot be created.
    output = folder / "absent" / "textos.cpp";
    EXPECT_NE(run({address + "/tables"}), 0);
    EXPECT_THAT(log, HasSubstr("cannot write " + output));
}

TEST_F(QuestionsCommand, TheReaderPassesOnOnlyAllTablesAndOnlyWhileEnabled) {
    SpreadsheetClient client({address + "/tables"});
    SpreadsheetsGet reader(client);
    int calls = 0;
    reader.setEnabled(false);
    reader.GetAllTables([&](const auto&, const auto&) { ++calls; });
    reader.HandleDriveResponse({.query = SpreadsheetQuery::ObjectsByField, .payload = "[]"});
    EXPECT_EQ(calls, 0);

    reader.setEnabled(true);
    client.requestAllTables();
    // The callback was handed over while the reader was disabled, and it is kept: enabling the
    // reader is enough for the next response to reach it.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace brinkfall
