/*
 * Shakes the connected controllers through SDL's joystick subsystem. Controllers are opened when a
 * buzz is asked for and stay open until destruction. If the subsystem cannot start, buzzing does
 * nothing.
 */
#include "platform/desktop/rumble.h"

#include <SDL.h>

#include <algorithm>

namespace brinkfall {
namespace {

// Strengths run up to 0xFFFF, so the low motor gets about 56% and the high one 75%.
constexpr Uint16 lowMotor = 0x9000;
constexpr Uint16 highMotor = 0xC000;
constexpr Uint32 buzzMs = 250;

} // namespace

Rumble::Rumble() : available_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

Rumble::~Rumble() {
    if (!available_)
        return;
    for (const int id : opened_)
        if (SDL_Joystick* controller = SDL_JoystickFromInstanceID(id))
            SDL_JoystickClose(controller);
    // Balances the successful start in the constructor, and comes after the controllers are
    // closed.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::buzz() {
    if (!available_)
        return;
    openNewControllers();
    // One that has no motors, or has been unplugged, declines.
    for (const int id : opened_)
        SDL_JoystickRumble(SDL_JoystickFromInstanceID(id), lowMotor, highMotor, buzzMs);
}

void Rumble::openNewControllers() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // A device index shifts as controllers come and go, while an instance id stays with its
        // connection. SDL counts openings, so the search keeps each id to one opening and one
        // close.
        const int id = SDL_JoystickGetDeviceInstanceID(index);
        if (std::ranges::find(opened_, id) == opened_.end() && SDL_JoystickOpen(index))
            opened_.push_back(id);
    }
}

} // namespace brinkfall
