#pragma once

#include "platform/links.h"

#include <functional>

namespace brinkfall {

/// Adds a dialog that shows, one at a time, the notices that `next` hands it, under `icon`. The table stands still
/// while one shows.
void addNoticeDialog(std::string buttonName, Picture icon, std::function<std::optional<Notice>()> next);

} // namespace brinkfall
