#pragma once

#include <string_view>

namespace brinkfall {

/// Names a picture among the assets. The build declares one for each drawing; an empty one draws as plain colour.
struct Picture {
    std::string_view name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Picture&) const = default;
};

} // namespace brinkfall
