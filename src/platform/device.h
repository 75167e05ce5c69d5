#pragma once

#include <string>

namespace brinkfall {

class Device {
public:
    virtual ~Device() = default;

    /// Whether any network is reachable now.
    virtual bool isOnline() const = 0;
    /// The same at every start, and meaningless outside this game.
    virtual std::string uniqueId() const = 0;
    /// A short buzz, on a device that can.
    virtual void vibrate() = 0;
};

} // namespace brinkfall
