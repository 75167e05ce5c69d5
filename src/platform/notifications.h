#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brinkfall {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    std::int64_t deliveryTime = 0; ///< Milliseconds since 1970.
    std::optional<int> badge;
    bool reschedule = false; ///< Keep it across a restart, on a device that can.
    std::string channel;
    std::string smallIcon = "icon_0";
    std::string largeIcon = "icon_1";
};

/// Notifications that the device shows at a set time.
class Notifications {
public:
    using Id = int;

    virtual ~Notifications() = default;

    virtual void initialise(std::vector<NotificationChannel> channels) = 0;
    /// Replaces a pending one with the same title. Nothing is scheduled on a channel that was not registered.
    virtual std::optional<Id> schedule(Notification notification) = 0;
    /// Drops one that is still to come.
    virtual void cancel(Id id) = 0;
    /// Takes away one that has been delivered, and leaves alone what is still to come.
    virtual void dismiss(Id id) = 0;
    /// Takes away all that has been delivered. A service that can also drops what is still to come, so that the
    /// reminders of one absence never reach the player in another.
    virtual void dismissAll() = 0;
    /// Delivers what is due.
    virtual void update() = 0;

    /// A notification that this handler dismisses is never seen.
    std::function<void(Id)> onDelivered;
    std::function<void(Id)> onExpired;
};

} // namespace brinkfall
