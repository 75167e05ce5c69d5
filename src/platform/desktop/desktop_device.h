#pragma once

#include "platform/desktop/rumble.h"
#include "platform/device.h"

#include <optional>

namespace brinkfall {

struct Platform;

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const Platform& platform);

    /// Online unless the settings say otherwise.
    bool isOnline() const override;
    /// Made at the first call and kept in the data folder, so it says nothing about the computer.
    std::string uniqueId() const override;
    /// Rumbles the game controllers, if there are any.
    void vibrate() override;
    /// Nothing covers a window.
    SafeArea safeArea() const override { return {}; }

private:
    const Platform& platform_;
    std::optional<Rumble> rumble_;
};

} // namespace brinkfall
