/*
 * Events gather in memory as JSON lines, and a flush appends them to the file in one write. A
 * batch leaves memory before the write is tried, so a failed one is not repeated.
 */
#include "platform/desktop/analytics_file.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <utility>

namespace brinkfall {

AnalyticsFile::AnalyticsFile(const std::string& folder, std::size_t maxBytes)
    : file_(folder + "/analytics.jsonl"), oldFile_(folder + "/analytics.old.jsonl"), maxBytes_(maxBytes) {}

void AnalyticsFile::logEvent(std::string_view name, std::span<const EventParam> params) {
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const EventParam& param : params)
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    const Json event{{"name", name}, {"params", std::move(values)}};
    // Invalid UTF-8 is replaced, as strict dumping would throw.
    waiting_ += event.dump(-1, ' ', false, Json::error_handler_t::replace);
    waiting_ += '\n';
}

void AnalyticsFile::flush() {
    if (!waiting_.empty() && !append(std::exchange(waiting_, {})) && !std::exchange(warned_, true))
        logWarning("{} cannot be written; events are being dropped", file_);
}

bool AnalyticsFile::append(const std::string& lines) const {
    namespace fs = std::filesystem;
    std::error_code error;
    std::uintmax_t size = fs::file_size(file_, error);
    if (error) {
        // A file whose size can't be read, such as one not yet made, counts as empty. With a limit
        // of 2097152 bytes, 2097000 on disk and 200 waiting make 2097200, so the file is renamed
        // first.
        size = 0;
    } else if (size + lines.size() > maxBytes_) {
        fs::rename(file_, oldFile_, error);
        if (error)
            return false;
        size = 0;
    }

    if (std::ofstream(file_, std::ios::app) << lines << std::flush)
        return true;
    // Half a line would spoil the next one too.
    fs::resize_file(file_, size, error);
    return false;
}

} // namespace brinkfall
