#pragma once

#include "platform/analytics.h"

#include <cstddef>
#include <string>

namespace brinkfall {

/// One JSON line for each event in analytics.jsonl, appended once a frame. Before the file would outgrow its limit it
/// becomes analytics.old.jsonl, in place of the one before.
class AnalyticsFile final : public Analytics {
public:
    explicit AnalyticsFile(const std::string& folder, std::size_t maxBytes = 2 << 20);
    ~AnalyticsFile() override { flush(); }

    void logEvent(std::string_view name, std::span<const EventParam> params) override;
    /// Events that cannot be written are dropped, with one warning.
    void flush() override;

private:
    bool append(const std::string& lines) const;

    std::string file_;
    std::string oldFile_;
    std::size_t maxBytes_;
    std::string waiting_;
    bool warned_ = false;
};

} // namespace brinkfall
