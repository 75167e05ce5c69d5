#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// Shows any one charm in an image.
struct CharmSelector {
    /// Charms are numbered by family index times four, plus colour.
    void setCharm(int num) const;

    Image* charm = nullptr;
};

} // namespace brinkfall
