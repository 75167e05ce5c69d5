#pragma once

#include <string>

namespace brinkfall {

/// The edges of the screen that a notch or a system bar covers. All in screen pixels.
struct SafeArea {
    float screenHeight = 0;
    float top = 0;
    float bottom = 0;
    float left = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// Whether any network is reachable now.
    virtual bool isOnline() const = 0;
    /// The same at every start, and meaningless outside this game.
    virtual std::string uniqueId() const = 0;
    /// A short buzz, on a device that can.
    virtual void vibrate() = 0;
    virtual SafeArea safeArea() const = 0;
};

} // namespace brinkfall
