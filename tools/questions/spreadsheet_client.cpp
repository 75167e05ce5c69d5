/*
 * Gathers the tables of all sources into one JSON list and hands it to the handlers. `readTables`
 * fetches a source's text, then wraps a CSV as a single table or checks a JSON list.
 * `requestAllTables` calls the handlers only after the last source has been read, so they get the
 * whole list or nothing.
 */
#include "questions/spreadsheet_client.h"

#include "platform/desktop/curl_http.h"
#include "platform/files.h"
#include "questions/csv.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>

namespace brinkfall {
namespace {

using nlohmann::json;

constexpr float timeoutSeconds = 30;

bool isAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::string download(const std::string& address) {
    Mailbox mailbox;
    CurlHttp http(mailbox);
    // This error text remains if the callback has not run by the end. The callback writes to this
    // local, so it must not run after the function returns.
    HttpResponse answer{.error = "no answer in time"};
    http.get(address, timeoutSeconds, [&](const HttpResponse& response) { answer = response; });
    http.waitForAnswers(timeoutSeconds);
    mailbox.deliver();
    if (!answer.ok())
        throw std::runtime_error(answer.error);
    return answer.body;
}

std::string readFile(const std::string& path) {
    if (const std::optional<std::string> text = readDocument(path))
        return *text;
    throw std::runtime_error("the file is missing, unreadable or too large");
}

bool isTable(const json& record) {
    // `contains` is false for anything but an object, and it must come first, since `[]` on a
    // constant object requires the member to exist.
    const auto hasText = [&](const char* member) { return record.contains(member) && record[member].is_string(); };
    return hasText("name") && hasText("data");
}

json readTables(const std::string& source) {
    const std::string text = isAddress(source) ? download(source) : readFile(source);
    const std::filesystem::path path = source;
    // The extension is compared as it stands: "Sheet1.csv?v=1" has the extension ".csv?v=1" and is
    // parsed as a table list.
    if (path.extension() == ".csv")
        return json::array({{{"name", path.stem().string()}, {"data", csvToJson(text)}}});

    const json tables = json::parse(text);
    // `all_of` holds for an empty list, so emptiness needs a test of its own.
    if (!tables.is_array() || tables.empty() || !std::all_of(tables.begin(), tables.end(), isTable))
        throw std::runtime_error(R"(expected a list of tables, each with the texts "name" and "data")");
    return tables;
}

} // namespace

void SpreadsheetClient::requestAllTables() const {
    json tables = json::array();
    for (const std::string& source : sources_) {
        try {
            std::ranges::copy(readTables(source), std::back_inserter(tables));
        } catch (const std::exception& error) {
            // An address may carry an access key in its query.
            const std::string shown = isAddress(source) ? source.substr(0, source.find('?')) : source;
            throw std::runtime_error(fmt::format("cannot read {}: {}", shown, error.what()));
        }
    }
    // `query` keeps its default, `AllTables`, which is what makes `SpreadsheetsGet` pass the
    // tables on.
    const SpreadsheetResponse response{.message = fmt::format("Tables read: {}", tables.size()),
                                       .payload = tables.dump()};
    // A handler must not remove its own entry, because the loop still stands on that element of
    // the map.
    for (const auto& [owner, handler] : handlers_)
        handler(response);
}

} // namespace brinkfall
