#include "platform/platform.h"

namespace brinkfall {

void Platform::update() {
    // A virtual clock would run through every time-out before a real server could answer, so it waits its frame out.
    constexpr float frameSeconds = 1.f / 60;
    if (headless)
        http->waitForAnswers(frameSeconds);
    mailbox.deliver();
    notifications->update();
    analytics->flush();
}

} // namespace brinkfall
