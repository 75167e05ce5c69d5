#pragma once

#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

#include <memory>

namespace brinkfall {

struct TrophyRoomView;

/// What the trophy room is opened to present.
enum class TrophyPresentation { Introduction, LevelUp };

/// The trophy room: a carousel of the ten trophies over a list of their progress.
struct CanvasTrophies {
    void buildTrophyRoom();
    /// Opens the room, or presents the level-ups that wait. Refused while something else holds the screen.
    void OpenAchivements();
    /// `kind` is the trophy that levels up; the introduction takes none.
    void OpenAchivementsEspecial(TrophyPresentation option, Tipos_trofeos kind);
    void CloseAchivements();
    void PaintAchievementPanel();

    Widget* achivementsPanel = nullptr;
    std::shared_ptr<TrophyRoomView> trophyRoom;
};

} // namespace brinkfall
