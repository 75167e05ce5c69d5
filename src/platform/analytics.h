#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brinkfall {

struct EventParam {
    EventParam(std::string_view name, int number) : name(name), value(number) {}
    EventParam(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}

    std::string name;
    std::variant<int, std::string> value;
};

/// Where the game's events go. Main thread only.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// The parameters keep their order.
    virtual void logEvent(std::string_view name, std::span<const EventParam> params) = 0;
    /// Passes on what was logged since the last call.
    virtual void flush() = 0;
};

} // namespace brinkfall
