#pragma once

#include "art/wheels.h"
#include "game/kit/theme.h"
#include "game/wheels/wheel_prizes.h"

namespace brinkfall {

/// What decorates a wheel's rim.
enum class WheelTrim { Plain, Sunbeams, Crown };

/// All that makes one wheel look unlike the others.
struct WheelLook {
    std::string_view view; ///< The name of its camera.
    float x;               ///< Where it stands on the boardwalk.
    Picture face;
    Picture hub;
    Color body;
    Color pointer;
    Color aura; ///< The light behind it.
    WheelTrim trim;
    /// The segments, from the first, whose amounts are written afresh at each visit; the rest keep their own.
    int paintedLabels = wheelSegments;
};

/// Wheels this far apart are never seen in each other's view.
inline constexpr float wheelSpacing = 7;

inline constexpr WheelLook spinnerLook{.view = "spinner",
                                       .x = 0,
                                       .face = art::wheels::spinner_face,
                                       .hub = art::wheels::spinner_hub,
                                       .body = rgb(0x861858),
                                       .pointer = palette::teal,
                                       .aura = palette::pink,
                                       .trim = WheelTrim::Plain,
                                       .paintedLabels = wheelSegments - 1};
inline constexpr WheelLook dailyLook{.view = "dailySpinner",
                                     .x = 0,
                                     .face = art::wheels::daily_face,
                                     .hub = art::wheels::daily_hub,
                                     .body = rgb(0x1458B8),
                                     .pointer = palette::coral,
                                     .aura = rgb(0xFF9A3C),
                                     .trim = WheelTrim::Sunbeams};
inline constexpr WheelLook proLook{.view = "proSpinner",
                                   .x = wheelSpacing,
                                   .face = art::wheels::pro_face,
                                   .hub = art::wheels::pro_hub,
                                   .body = rgb(0x321888),
                                   .pointer = palette::pink,
                                   .aura = palette::gold,
                                   .trim = WheelTrim::Crown};

/// The larger an amount of Counters or Tips, the richer its picture.
Picture prizePicture(WheelPrize prize, int amount);

} // namespace brinkfall
