#include "platform/desktop/folder_lock.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace brinkfall {

// Locking the folder itself leaves no file behind, and works where nothing can be written.
FolderLock::FolderLock(const std::string& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0)
        throw std::runtime_error(fmt::format("The folder \"{}\" cannot be used: {}.", folder, std::strerror(errno)));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(
            fmt::format("Brinkfall Surge! is already running with the save in \"{}\". Close that game first.", folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace brinkfall
