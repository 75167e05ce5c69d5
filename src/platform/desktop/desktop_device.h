#pragma once

#include "platform/device.h"

namespace brinkfall {

struct Platform;

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const Platform& platform) : platform_(platform) {}

    /// Online unless the settings say otherwise.
    bool isOnline() const override;
    /// Made at the first call and kept in the data folder, so it says nothing about the computer.
    std::string uniqueId() const override;
    /// A desktop has nothing to buzz with.
    void vibrate() override {}

private:
    const Platform& platform_;
};

} // namespace brinkfall
