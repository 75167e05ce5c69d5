#pragma once

#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

namespace brinkfall {

/// What the trophy room is opened to present.
enum class TrophyPresentation { Introduction, LevelUp };

struct CanvasTrophies {
    void buildTrophyRoom();
    void OpenAchivements();
    void OpenAchivementsEspecial(TrophyPresentation option, Tipos_trofeos kind);

    Widget* achivementsPanel = nullptr;
};

} // namespace brinkfall
