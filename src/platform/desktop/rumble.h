#pragma once

#include "engine/core/action.h"

#include <vector>

namespace brinkfall {

/// The motors of whichever game controllers are plugged in.
class Rumble : Pinned {
public:
    Rumble();
    ~Rumble();

    /// Returns at once; polling the window's events ends the buzz.
    void buzz();

private:
    void openNewControllers();

    bool available_;
    std::vector<int> opened_; ///< SDL's instance ids.
};

} // namespace brinkfall
