#include "questions/spreadsheet_client.h"

#include "questions/csv.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace brinkfall {
namespace {

using nlohmann::json;

constexpr long timeoutSeconds = 30;

bool isAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::string download(const std::string& address) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    const curl_write_callback append = [](char* bytes, std::size_t, std::size_t count, void* text) {
        static_cast<std::string*>(text)->append(bytes, count);
        return count;
    };
    std::string body;
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(request.get()); result != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(result));
    return body;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("the file cannot be opened");
    return {std::istreambuf_iterator<char>(file), {}};
}

bool isTable(const json& record) {
    const auto hasText = [&](const char* member) { return record.contains(member) && record[member].is_string(); };
    return hasText("name") && hasText("data");
}

json readTables(const std::string& source) {
    const std::string text = isAddress(source) ? download(source) : readFile(source);
    const std::filesystem::path path = source;
    if (path.extension() == ".csv")
        return json::array({{{"name", path.stem().string()}, {"data", csvToJson(text)}}});

    const json tables = json::parse(text);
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
    const SpreadsheetResponse response{.message = fmt::format("Tables read: {}", tables.size()),
                                       .payload = tables.dump()};
    for (const auto& [owner, handler] : handlers_)
        handler(response);
}

} // namespace brinkfall
