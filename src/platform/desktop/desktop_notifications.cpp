/*
 * Pending notifications wait here until an update finds them due, then move to the delivered ones,
 * which hold their popups until dismissed or expired.
 */
#include "platform/desktop/desktop_notifications.h"

#include "platform/clock.h"

#include <algorithm>

namespace brinkfall {

std::optional<Notifications::Id> DesktopNotifications::schedule(Notification notification) {
    if (std::ranges::find(channels_, notification.channel, &NotificationChannel::id) == channels_.end())
        return std::nullopt;
    // A new notification replaces a pending one of the same title, but not one already delivered.
    std::erase_if(pending_, [&](const auto& entry) { return entry.second.title == notification.title; });
    pending_.emplace(++lastId_, std::move(notification));
    return lastId_;
}

void DesktopNotifications::update() {
    forgetExpired();
    const auto isDue = [this](const auto& entry) { return entry.second.deliveryTime <= clock_.nowMs(); };
    // The search starts afresh after each delivery, since onDelivered may schedule or cancel
    // others and invalidate an iterator.
    for (auto due = pending_.end(); (due = std::ranges::find_if(pending_, isDue)) != pending_.end();) {
        const auto entry = pending_.extract(due);
        deliver(entry.key(), entry.mapped());
    }
}

void DesktopNotifications::deliver(Id id, const Notification& notification) {
    // Entered without a popup first, so that onDelivered can dismiss it, in which case nothing is
    // shown.
    delivered_.emplace(id, nullptr);
    if (onDelivered)
        onDelivered(id);
    if (show_ && delivered_.contains(id))
        delivered_[id] = show_(notification);
}

void DesktopNotifications::forgetExpired() {
    const auto expired =
        std::ranges::find_if(delivered_, [](const auto& entry) { return entry.second && entry.second->hasExpired(); });
    if (expired == delivered_.end())
        return;
    // Removed before the callback runs, and at most one per update.
    const Id id = delivered_.extract(expired).key();
    if (onExpired)
        onExpired(id);
}

} // namespace brinkfall
