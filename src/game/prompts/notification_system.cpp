/*
 * Sends reminders through the platform's notification manager and clears away those on display.
 * The constructor registers the channels and callbacks, and the destructor takes the callbacks
 * back.
 */
#include "game/prompts/notification_system.h"

#include "engine/core/log.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr const char* defaultChannel = "game_channel0";
constexpr float firstClearingDelay = 0.3f;

} // namespace

NotificationSystem::NotificationSystem() : manager(*platform().notifications) {
    Estatica._notifications = this;
    manager.initialise({{defaultChannel, "Default Game Channel", "Generic notifications"},
                        {"news_channel2", "News Channel", "News feed notifications"},
                        {"reminder_channel1", "Reminder Channel", "Reminder notifications"}});
    manager.onDelivered = [this](Notifications::Id id) {
        logDebug("Notification {} delivered", id);
        // With the game in front, a reminder is dismissed as soon as it is delivered.
        if (!platform().inBackground)
            manager.dismiss(id);
    };
    manager.onExpired = [](Notifications::Id id) { logDebug("Notification {} expired", id); };
    // Soon after the start, this clears reminders left on display from before.
    jobs().after(firstClearingDelay, [this] { IntentaMatarNotificacion(); });
}

NotificationSystem::~NotificationSystem() {
    // The manager belongs to the platform and `onDelivered` holds `this`, so a callback left in
    // place could reach a destroyed object.
    manager.onDelivered = manager.onExpired = nullptr;
}

std::optional<Notifications::Id> NotificationSystem::SendNotification(Notification notification) {
    // Filled in here because `defaultChannel` is one of the channels registered above.
    if (notification.channel.empty())
        notification.channel = defaultChannel;
    return manager.schedule(std::move(notification));
}

void NotificationSystem::CancelPendingNotificationItem(Notifications::Id pending) {
    manager.cancel(pending);
}

void NotificationSystem::IntentaMatarNotificacion() {
    logDebug("Dismissing all notifications");
    manager.dismissAll();
}

} // namespace brinkfall
