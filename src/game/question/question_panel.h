#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

struct CanvasQuestion {
    void buildQuestionPanel();

    Widget* questionPanel = nullptr;
};

} // namespace brinkfall
