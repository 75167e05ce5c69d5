/*
 * Turns the tables' texts into C++ statements and stores them as one source file. `generate`
 * passes the reader a callback, which joins head, statements and tail in memory before
 * `WriteString` touches the disk. All of this happens inside the call to `generate`, so an
 * exception from any step reaches its caller. The contents are pushed before the names, both in
 * table order, so equal indices in the two lists belong together.
 */
#include "questions/source_writer.h"

#include "engine/core/log.h"

#include <fstream>
#include <stdexcept>

namespace brinkfall {
namespace {

constexpr std::string_view sourceHead = R"(// Written by brinkfall-questions. Edit the tables, not this file.
#include "game/question/textos.h"

namespace brinkfall {

void BuiltInTexts::init() {
    using namespace std::string_literals;
)";

constexpr std::string_view sourceTail = R"(}

} // namespace brinkfall)";

/// The literal's suffix keeps whatever follows a zero byte.
std::string addStatement(std::string_view list, std::string_view text) {
    // The text is an argument and not part of the format, so braces in its JSON stay as they are.
    return fmt::format("    {}.push_back({}s);\n", list, stringLiteral(text));
}

} // namespace

std::string stringLiteral(std::string_view text) {
    std::string literal = "\"";
    // Unsigned, so that the UTF-8 bytes of é give \303\251; a negative char would be formatted
    // with a minus sign.
    for (const unsigned char byte : text) {
        const bool startsTrigraph = byte == '?' && literal.back() == '?';
        if (byte == '"' || byte == '\\' || startsTrigraph)
            literal += '\\';
        // Octal, because a hexadecimal escape would swallow the digits after it.
        if (byte < ' ' || byte > '~')
            literal += fmt::format("\\{:03o}", byte);
        else
            literal += static_cast<char>(byte);
    }
    return literal + '"';
}

SpreadSheetData_Manager::SpreadSheetData_Manager(SpreadsheetsGet& reader, std::filesystem::path output)
    : _spread(reader), output_(std::move(output)) {
    logDebug("-APP- se inicio spreadsheet google");
}

void SpreadSheetData_Manager::generate() {
    // The reader keeps this callback, and `this` with it, after the call.
    _spread.GetAllTables([this](const auto& data, const auto& tablas) { textosListos(data, tablas); });
}

void SpreadSheetData_Manager::textosListos(const SpreadsheetsGet::Texts& data,
                                           const SpreadsheetsGet::Texts& tablas) const {
    std::string source(sourceHead);
    for (const std::string& content : data)
        source += addStatement("textos", content);
    for (const std::string& name : tablas)
        source += addStatement("tablas", name);
    source += sourceTail;
    WriteString(source);
}

void SpreadSheetData_Manager::WriteString(std::string_view str) const {
    // Next to the output, so that the rename stays within one file system.
    const std::filesystem::path draft = output_.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << str << '\n';
    // Closed before the test, because buffered bytes may fail to reach the disk only now, and that
    // sets the stream's fail state.
    file.close();

    std::error_code error;
    if (file)
        std::filesystem::rename(draft, output_, error);
    if (!file || error) {
        std::filesystem::remove(draft, error);
        throw std::runtime_error(fmt::format("cannot write {}", output_.string()));
    }
}

std::string SpreadSheetData_Manager::normaliza(std::optional<std::string_view> str) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::string_view text = str.value_or("");
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // Without this return `substr` would get `npos` as its start and throw.
    if (first == std::string_view::npos)
        return {};
    // For " ab\n" the first index is 1 and the last 2, so 2 + 1 - 1 = 2 characters are kept.
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first));
}

} // namespace brinkfall
