#include "engine/audio/voices.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {
namespace {

/// Each copy of a sound that is still ringing softens the next one by this much.
constexpr float crowdGain = 0.85f;

std::string_view withoutVariant(std::string_view effect) {
    return effect.substr(0, effect.find_last_not_of("_0123456789") + 1);
}

} // namespace

std::optional<Voices::Grant> Voices::claim(std::string_view effect, double now, double length) {
    const std::string_view sound = withoutVariant(effect);
    int copies = 0;
    Voice* oldestCopy = nullptr;
    for (Voice& voice : voices_) {
        if (voice.sound != sound || voice.end <= now)
            continue;
        if (now - voice.start < minInterval)
            return std::nullopt;
        ++copies;
        if (!oldestCopy || voice.start < oldestCopy->start)
            oldestCopy = &voice;
    }

    // The voice that ends first is a free one, or else the one that will be missed least.
    Voice* chosen = copies >= maxPerSound ? oldestCopy : &*std::ranges::min_element(voices_, {}, &Voice::end);
    *chosen = {sound, now, now + length};
    return Grant{int(chosen - voices_.data()), std::pow(crowdGain, float(copies))};
}

} // namespace brinkfall
