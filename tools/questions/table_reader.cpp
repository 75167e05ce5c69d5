/*
 * Splits the client's response into two parallel lists for the stored callback. `GetAllTables`
 * stores the callback first, because the client answers during the request. While the object is
 * disabled, a request still reads the sources but the callback is not called.
 */
#include "questions/table_reader.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace brinkfall {

void SpreadsheetsGet::setEnabled(bool enabled) {
    // The object's address is the key, so enabling twice replaces the handler instead of adding a
    // second one. The handler holds `this`, so it must be removed before the object goes.
    if (enabled)
        client_.addHandler(this, [this](const SpreadsheetResponse& response) { HandleDriveResponse(response); });
    else
        client_.removeHandler(this);
}

void SpreadsheetsGet::GetAllTables(Callback whenRead) {
    logDebug("<color=yellow>Retrieving all data tables from the Cloud.</color>");
    callBack = std::move(whenRead);
    client_.requestAllTables();
}

void SpreadsheetsGet::HandleDriveResponse(const SpreadsheetResponse& dataContainer) const {
    logDebug("{}", dataContainer.message);
    if (dataContainer.query == SpreadsheetQuery::ObjectsByField)
        logDebug("{}", dataContainer.payload);
    if (dataContainer.query != SpreadsheetQuery::AllTables)
        return;

    Texts contents;
    Texts names;
    std::string summary;
    for (const nlohmann::json& table : nlohmann::json::parse(dataContainer.payload)) {
        // `at` throws when the member is missing, and the conversion throws when it is not a text.
        contents.push_back(table.at("data"));
        names.push_back(table.at("name"));
        summary += fmt::format("\n<color=blue>Table Name: {}</color>\n{}", names.back(), contents.back());
    }
    logDebug("<color=yellow>All data tables retrieved from the cloud.</color>{}", summary);
    if (callBack)
        callBack(contents, names);
}

} // namespace brinkfall
