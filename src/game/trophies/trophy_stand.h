#pragma once

#include "engine/scene/sign.h"
#include "game/kit/scenery.h"
#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"
#include "game/trophies/trophy_models.h"

namespace brinkfall {

/// One trophy on the shelf, with its medal, its number and its light.
class TrofeoController : public Node {
public:
    TrofeoController(Vec3 at, Tipos_trofeos kind, const TrophyModels& models, const Lamps& lamps);

    /// Shows the model and the number of a level, kept within the models there are, and switches the light off.
    void setTrofeo(int level);
    /// Switching it on makes a sound.
    void setLights(bool on);
    void setLevelText(int level);
    int getLevelTrofeo() const { return levelTrofeo; }
    /// Whirls round and lands with a bounce.
    void celebrate();

    const Tipos_trofeos trofeos; ///< Its kind, which chooses the medal.
    Node& lightON;

private:
    const TrophyModels& bases_trofeos; ///< One model for each level.
    int levelTrofeo = 1;
    Node& body_;
    Node& plinth_;
    Node& cup_;
    Sign& medal_;
    Sign& plate_;
    Label& texto; ///< The number on the plinth.
};

} // namespace brinkfall
