/*
 * Reports connectivity from the settings, passes vibration to the controllers unless the run is
 * headless, and keeps a random identifier in a file.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/files.h"
#include "platform/platform.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

namespace brinkfall {
namespace {

constexpr std::size_t idLength = 16;

} // namespace

DesktopDevice::DesktopDevice(const Platform& platform) : platform_(platform) {
    if (!platform.headless)
        rumble_.emplace();
}

void DesktopDevice::vibrate() {
    if (rumble_)
        rumble_->buzz();
}

bool DesktopDevice::isOnline() const {
    return !platform_.settings.offline;
}

std::string DesktopDevice::uniqueId() const {
    const std::string file = platform_.paths.data + "/device_id";
    // A stored text of any other length is ignored and replaced.
    if (const auto stored = readDocument(file); stored && stored->size() == idLength)
        return *stored;

    // A headless run must repeat exactly.
    const auto entropy = platform_.headless ? 0 : std::random_device{}();
    // The generator gives 64 bits, at most 16 hexadecimal digits, and zero padding keeps the
    // length fixed: 0xab becomes 00000000000000ab.
    const std::string id = fmt::format("{:0{}x}", std::mt19937_64(platform_.clock.nowMs() + entropy)(), idLength);
    std::ofstream(file) << id;
    return id;
}

} // namespace brinkfall
