#pragma once

#include "questions/table_reader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brinkfall {

/// A C++ string literal, quotes included, that a compiler reads back as exactly the bytes of `text`.
std::string stringLiteral(std::string_view text);

/// Writes a spreadsheet's tables as the source file of `Textos`.
class SpreadSheetData_Manager {
public:
    SpreadSheetData_Manager(SpreadsheetsGet& reader, std::filesystem::path output);

    /// Reads the tables and writes the source. A failure throws and leaves the old file as it was.
    void generate();

    /// "Texts ready": writes the source for these contents and table names.
    void textosListos(const SpreadsheetsGet::Texts& data, const SpreadsheetsGet::Texts& tablas) const;
    /// Replaces the file with `str` and a line end, wholly or not at all.
    void WriteString(std::string_view str) const;
    /// "Normalise": the text without the white space around it; empty when there is none.
    static std::string normaliza(std::optional<std::string_view> str);

private:
    SpreadsheetsGet& _spread;
    std::filesystem::path output_;
};

} // namespace brinkfall
