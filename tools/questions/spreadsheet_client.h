#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brinkfall {

enum class SpreadsheetQuery { AllTables, ObjectsByField };

struct SpreadsheetResponse {
    SpreadsheetQuery query = SpreadsheetQuery::AllTables;
    std::string message;
    /// For all tables, a table list: `[{"name": "Sheet1", "data": "<the table's content>"}, ...]`.
    std::string payload;
};

/// A spreadsheet made of sources, each an HTTP address or a local file. A source that ends in ".csv" is one table,
/// named after the file; any other holds a table list.
class SpreadsheetClient {
public:
    using Handler = std::function<void(const SpreadsheetResponse&)>;

    explicit SpreadsheetClient(std::vector<std::string> sources) : sources_(std::move(sources)) {}

    void addHandler(const void* owner, Handler handler) { handlers_[owner] = std::move(handler); }
    void removeHandler(const void* owner) { handlers_.erase(owner); }

    /// Reads every source in order and answers the handlers before it returns. When a source cannot be read or holds
    /// no table it throws std::runtime_error, naming the source, and answers nobody.
    void requestAllTables() const;

private:
    std::vector<std::string> sources_;
    std::map<const void*, Handler> handlers_;
};

} // namespace brinkfall
