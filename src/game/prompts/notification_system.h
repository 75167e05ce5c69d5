#pragma once

#include "engine/core/action.h"
#include "platform/notifications.h"

namespace brinkfall {

/// Reminds the player of the game while it is in the background.
class NotificationSystem : Pinned {
public:
    NotificationSystem();
    ~NotificationSystem();

    /// One that names no channel goes to the game's default channel.
    std::optional<Notifications::Id> SendNotification(Notification notification);
    void CancelPendingNotificationItem(Notifications::Id pending);
    /// Dismisses the reminders on display. Those still to come stay scheduled.
    void IntentaMatarNotificacion();

private:
    Notifications& manager;
};

} // namespace brinkfall
