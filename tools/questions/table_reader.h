#pragma once

#include "questions/spreadsheet_client.h"

#include <functional>
#include <string>
#include <vector>

namespace brinkfall {

/// Fetches every table of a spreadsheet. It hears the client's responses while it is enabled, as it is at first.
class SpreadsheetsGet {
public:
    using Texts = std::vector<std::string>;
    /// Takes the tables' contents and their names, in the spreadsheet's order.
    using Callback = std::function<void(const Texts& contents, const Texts& names)>;

    explicit SpreadsheetsGet(SpreadsheetClient& client) : client_(client) { setEnabled(true); }
    ~SpreadsheetsGet() { setEnabled(false); }
    SpreadsheetsGet(const SpreadsheetsGet&) = delete;
    SpreadsheetsGet& operator=(const SpreadsheetsGet&) = delete;

    void setEnabled(bool enabled);

    void GetAllTables(Callback whenRead);
    /// Hands a response with all tables to `callBack`; any other is only logged.
    void HandleDriveResponse(const SpreadsheetResponse& dataContainer) const;

    Callback callBack;

private:
    SpreadsheetClient& client_;
};

} // namespace brinkfall
