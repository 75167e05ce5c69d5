#include "platform/platform.h"

namespace brinkfall {

void Platform::update() {
    mailbox.deliver();
    analytics->flush();
}

} // namespace brinkfall
