#pragma once

#include <optional>
#include <string>

namespace brinkfall {

/// The folders that the game keeps its files in, without a slash at the end.
struct Paths {
    /// The save, remote_config.json and analytics.jsonl.
    std::string data;
    /// settings.json.
    std::string config;
    /// What may be deleted at any time. Made by whoever first writes there.
    std::string cache;
};

/// All of them are `dataDir` when that is given, and otherwise the XDG base directories. Makes the data folder, and
/// throws `std::runtime_error` when it cannot.
Paths findPaths(const std::optional<std::string>& dataDir);

/// The folder of the pictures, sounds and fonts: beside the program in a build tree, or under its prefix once it is
/// installed. Throws `std::runtime_error` when it is in neither place.
std::string findAssets();
/// The game's icon, as a PNG file among the assets.
std::string findIcon();

} // namespace brinkfall
