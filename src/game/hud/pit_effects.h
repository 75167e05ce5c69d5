#pragma once

#include "engine/core/math.h"

#include <vector>

namespace brinkfall {

class Node;
class Sparks;

/// The flashes in the tray (la fosa) where a piece is scored. When all of a kind are in use, no more are shown.
struct PitEffects {
    struct Effect {
        Node* root;
        Sparks* sparks;
    };
    using Group = std::vector<Effect>;

    Group efectosCoinFosa;
    Group efectosSpecialCounterFosa;
    Group efectosCharmFosa;
    Group efectosTipFosa;

    /// `world` is the root of the machine's scene.
    void build(Node& world);

    void EfectoFosaMoneda(Vec3 position); ///< For a Counter.
    void EfectoFosaSpecialCounter(Vec3 position);
    void EfectoFosaCharm(Vec3 position);
    void EfectoFosaTip(Vec3 position);
};
inline PitEffects _Efectos;

} // namespace brinkfall
