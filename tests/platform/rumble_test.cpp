/*
 * Attaches a virtual SDL joystick that counts its buzzes, and checks that buzz() reaches it until
 * it is detached.
 */
#include "platform/desktop/rumble.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

namespace brinkfall {
namespace {

TEST(Rumble, BuzzesAControllerForAsLongAsItIsPluggedIn) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Rumble rumble;
    int buzzes = 0;
    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .userdata = &buzzes};
    // Only a low strength above zero counts, so a call that stops the rumble adds nothing.
    pad.Rumble = [](void* count, Uint16 low, Uint16) {
        *static_cast<int*>(count) += low > 0;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    rumble.buzz();
    EXPECT_EQ(buzzes, 1);

    SDL_JoystickDetachVirtual(index);
    rumble.buzz();
    EXPECT_EQ(buzzes, 1);
}

} // namespace
} // namespace brinkfall
