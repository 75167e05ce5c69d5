#pragma once

#include "platform/notifications.h"

#include <map>
#include <memory>

namespace brinkfall {

class Clock;

/// A notification on display. Destroying it takes it off the screen.
class Popup {
public:
    virtual ~Popup() = default;
    /// Whether the desktop has let it time out.
    virtual bool hasExpired() = 0;
};

/// Shows a notification through the desktop's service; null, with a warning, when there is none.
std::unique_ptr<Popup> showDesktopPopup(const Notification& notification);

/// A desktop cannot schedule, so the game keeps the time itself, and reminds only for as long as it runs.
class DesktopNotifications final : public Notifications {
public:
    using Show = std::function<std::unique_ptr<Popup>(const Notification&)>;

    /// With an empty `show` nothing reaches the desktop.
    DesktopNotifications(const Clock& clock, Show show) : clock_(clock), show_(std::move(show)) {}

    void initialise(std::vector<NotificationChannel> channels) override { channels_ = std::move(channels); }
    std::optional<Id> schedule(Notification notification) override;
    void cancel(Id id) override { pending_.erase(id); }
    void dismiss(Id id) override { delivered_.erase(id); }
    void dismissAll() override {
        pending_.clear();
        delivered_.clear();
    }
    void update() override;

private:
    void deliver(Id id, const Notification& notification);
    void forgetExpired();

    const Clock& clock_;
    Show show_;
    std::vector<NotificationChannel> channels_;
    std::map<Id, Notification> pending_;
    std::map<Id, std::unique_ptr<Popup>> delivered_;
    Id lastId_ = 0;
};

} // namespace brinkfall
