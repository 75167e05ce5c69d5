#include "engine/core/action.h"
#include "engine/core/log.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/paths.h"

#include <libnotify/notify.h>

namespace brinkfall {
namespace {

// The reasons that the notification protocol gives for a closing.
constexpr int stillOpen = -1;
constexpr int timedOut = 1;

class NotifyPopup final : public Popup, Pinned {
public:
    explicit NotifyPopup(NotifyNotification* handle) : handle_(handle) {}

    ~NotifyPopup() override {
        if (closedReason() == stillOpen)
            notify_notification_close(handle_, nullptr);
        g_object_unref(handle_);
    }

    bool hasExpired() override { return closedReason() == timedOut; }

private:
    int closedReason() {
        // The service's news arrives through GLib's loop, which nothing else runs.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        return notify_notification_get_closed_reason(handle_);
    }

    NotifyNotification* handle_;
};

} // namespace

std::unique_ptr<Popup> showDesktopPopup(const Notification& notification) {
    if (!notify_is_initted())
        notify_init(BRINKFALL_TITLE);
    // A desktop shows one icon, so the game's own stands for both.
    NotifyNotification* handle =
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), findIcon().c_str());
    notify_notification_set_hint_string(handle, "desktop-entry", BRINKFALL_APP_ID);

    GError* error = nullptr;
    if (notify_notification_show(handle, &error))
        return std::make_unique<NotifyPopup>(handle);
    logWarning("A reminder could not be shown: {}", error ? error->message : "there is no notification service");
    g_clear_error(&error);
    g_object_unref(handle);
    return nullptr;
}

} // namespace brinkfall
