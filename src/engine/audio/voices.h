#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brinkfall {

/// Shares a fixed number of voices among one-shots, so that a crowd of them does not roar.
/// Numbered variants ("clink_0", "clink_1") count as one sound.
class Voices {
public:
    static constexpr int count = 24;
    static constexpr int maxPerSound = 4;
    /// Two starts of a sound closer than this, in seconds, would be heard as one louder one.
    static constexpr double minInterval = 0.03;

    struct Grant {
        int voice = 0; ///< Whatever it still plays is to be cut off.
        float gain = 1;
    };

    /// Nothing when the effect is better left out. Times are in seconds.
    std::optional<Grant> claim(std::string_view effect, double now, double length);

private:
    struct Voice {
        std::string_view sound;
        double start = 0;
        double end = 0;
    };

    std::array<Voice, count> voices_;
};

} // namespace brinkfall
