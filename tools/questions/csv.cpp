/*
 * Converts CSV text into a JSON list with one object per data row, keyed by the heading row.
 * CsvReader consumes its text from the front through take and skip, and refuses rows of uneven
 * width. csvToJson relies on that when it indexes cells by column, and decides for a whole column
 * whether its values are numbers or texts. For example, "id,code" over "1,007" gives
 * [{"id":1,"code":"007"}].
 */
#include "questions/csv.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace brinkfall {
namespace {

using Row = std::vector<std::string>;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
public:
    // A leading byte order mark is dropped, or it would become part of the first heading.
    explicit CsvReader(std::string_view text) : rest_(text) { skip(byteOrderMark); }

    /// Every row but the blank ones, all of one width.
    std::vector<Row> readRows() {
        std::vector<Row> rows;
        for (; !rest_.empty(); ++rowNumber_) {
            // Blank lines still raise rowNumber_, so messages count them. A quoted cell with line
            // breaks inside does not, so the number can fall behind the line number.
            if (skipLineEnd())
                continue;
            rows.push_back(readRow());
            if (rows.back().size() != rows.front().size())
                fail(fmt::format("expected {} cells, found {}", rows.front().size(), rows.back().size()));
        }
        return rows;
    }

private:
    Row readRow() {
        Row row;
        do {
            // An empty cell is kept: "a,,b" gives three cells and "a," gives two. Without a
            // further separator, find_first_of returns npos and take consumes all that is left.
            row.push_back(skip("\"") ? readQuotedCell() : take(rest_.find_first_of(",\r\n")));
        } while (skip(","));
        // An unquoted cell stops only at a comma, a line end or the end of the text, so only
        // something like "a"b gets here.
        if (!rest_.empty() && !skipLineEnd())
            fail("text follows a closing quote");
        return row;
    }

    std::string readQuotedCell() {
        std::string cell;
        while (true) {
            // Copies up to the next quote. A second quote right after it stands for one literal
            // quote, and the loop goes on; otherwise the cell is closed. Commas and line breaks on
            // the way are plain content.
            cell += take(rest_.find('"'));
            if (!skip("\""))
                fail("a quote is never closed");
            if (!skip("\""))
                return cell;
            cell += '"';
        }
    }

    std::string take(std::size_t length) {
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool skip(std::string_view prefix) {
        const bool found = rest_.starts_with(prefix);
        if (found)
            rest_.remove_prefix(prefix.size());
        return found;
    }

    // The pair is tried first: taking "\r" alone would leave "\n" behind to be counted as a blank
    // row.
    bool skipLineEnd() { return skip("\r\n") || skip("\n") || skip("\r"); }

    [[noreturn]] void fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("row {}: {}", rowNumber_, reason));
    }

    // A view of the caller's text, which must outlive the reader; the cells are copies.
    std::string_view rest_;
    int rowNumber_ = 1;
};

/// Only a number that prints back as the same cell counts: "007" is a text.
std::optional<int> wholeNumber(const std::string& cell) {
    int number = 0;
    // On failure or overflow number stays 0, which prints as "0" and differs from the cell. "12a"
    // parses as 12 but fails the same comparison, as do "+5", "-0" and an empty cell.
    std::from_chars(cell.data(), cell.data() + cell.size(), number);
    return std::to_string(number) == cell ? std::optional(number) : std::nullopt;
}

} // namespace

std::string csvToJson(std::string_view csv) {
    const std::vector<Row> table = CsvReader(csv).readRows();
    if (table.empty())
        throw std::runtime_error("the table has no heading row");
    const Row& headings = table.front();
    const auto rows = std::span(table).subspan(1);

    std::vector<nlohmann::ordered_json> records(rows.size());
    for (std::size_t column = 0; column < headings.size(); ++column) {
        const std::string& heading = headings[column];
        // A repeated heading would overwrite the earlier column's value in each record.
        if (std::ranges::count(headings, heading) > 1)
            throw std::runtime_error(fmt::format("two columns are headed \"{}\"", heading));
        // One cell that is not a whole number, even an empty one, keeps the entire column as text,
        // so a key has the same type in every record.
        const bool numeric =
            std::ranges::all_of(rows, [&](const Row& row) { return wholeNumber(row[column]).has_value(); });
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (numeric)
                records[row][heading] = *wholeNumber(rows[row][column]);
            else
                records[row][heading] = rows[row][column];
        }
    }
    // A table with headings but no rows gives [].
    return nlohmann::ordered_json(records).dump();
}

} // namespace brinkfall
