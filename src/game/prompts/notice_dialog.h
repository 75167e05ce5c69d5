#pragma once

#include "platform/links.h"

#include <functional>

namespace brinkfall {

/// Adds a dialog that shows, one at a time, the notices that `next` hands it.
void addNoticeDialog(std::string buttonName, std::function<std::optional<Notice>()> next);

} // namespace brinkfall
