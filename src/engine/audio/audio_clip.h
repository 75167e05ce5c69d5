#pragma once

#include <string_view>
#include <type_traits>

namespace brinkfall {

/// Names a file in the assets' audio folder.
struct AudioClip {
    enum class Kind {
        Effect, ///< Kept in memory; many play at once.
        Music,  ///< Streamed; one plays at a time.
    };

    constexpr AudioClip() = default;
    constexpr AudioClip(std::string_view name, Kind kind) : name(name), kind(kind) {}

    /// An enum stands for a clip wherever it has a function `clipOf`.
    template <class Id>
    requires std::is_enum_v<Id> AudioClip(Id id) : AudioClip(clipOf(id)) {}

    bool operator==(const AudioClip&) const = default;

    /// Without folder or extension, and empty for no clip. The text must outlive the mixer.
    std::string_view name;
    Kind kind = Kind::Effect;
};

} // namespace brinkfall
