/*
 * Works out where the game writes its files and where it finds its assets. A given folder serves
 * for everything; otherwise each kind gets its own from the environment.
 */
#include "platform/paths.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brinkfall {
namespace {

// With `variable` unset and HOME=/home/me, ".config" gives "/home/me/.config/brinkfall".
std::string baseDirectory(const char* variable, const char* underHome) {
    // The XDG rules say to ignore a relative path.
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return fmt::format("{}/brinkfall", folder);
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fmt::format("{}/{}/brinkfall", home, underHome);
    throw std::runtime_error("There is no home folder to save the game in. Name a folder with --data-dir.");
}

std::string makeFolder(const std::string& folder) {
    try {
        std::filesystem::create_directories(folder);
        // `canonical` needs an existing folder, so it comes second. It makes a relative path
        // absolute, which keeps it valid if the working directory changes.
        return std::filesystem::canonical(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error(fmt::format("The folder \"{}\" cannot be used: {}.", folder, error.code().message()));
    }
}

} // namespace

Paths findPaths(const std::optional<std::string>& dataDir) {
    if (dataDir) {
        const std::string folder = makeFolder(*dataDir);
        return {folder, folder, folder};
    }
    return {.data = makeFolder(baseDirectory("XDG_DATA_HOME", ".local/share")),
            .config = baseDirectory("XDG_CONFIG_HOME", ".config"),
            .cache = baseDirectory("XDG_CACHE_HOME", ".cache")};
}

std::string findAssets() {
    // Starts from the running program's real location, so the working directory does not matter.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = (programFolder / ASSETS_FROM_PROGRAM).lexically_normal();
    // The folder beside the program wins when both exist, and "art" inside it is what marks a
    // folder as the assets.
    for (const std::filesystem::path& folder : {programFolder / "assets", installed})
        if (std::filesystem::is_directory(folder / "art"))
            return folder;
    throw std::runtime_error("The game's pictures and sounds are missing from " + installed.string() + ".");
}

std::string findIcon() {
    return findAssets() + "/art/app/icon.png";
}

} // namespace brinkfall
