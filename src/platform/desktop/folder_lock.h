#pragma once

#include "engine/core/action.h"

#include <string>

namespace brinkfall {

/// Keeps other games out of a folder. The system lets go of it however the process ends.
class FolderLock : Pinned {
public:
    /// Throws `std::runtime_error` when another game holds the folder.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

private:
    int descriptor_;
};

} // namespace brinkfall
