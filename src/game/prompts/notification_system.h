#pragma once

#include "engine/core/action.h"

#include <cstdint>
#include <string_view>

namespace brinkfall {

/// Reminds the player of the game while it is in the background.
class NotificationSystem : Pinned {
public:
    NotificationSystem();
    /// `deliveryTime` is in milliseconds since 1970.
    void SendNotification(std::string_view title, std::string_view body, std::int64_t deliveryTime);
    /// Dismisses the reminders on display. Those still to come stay scheduled.
    void IntentaMatarNotificacion();
};

} // namespace brinkfall
