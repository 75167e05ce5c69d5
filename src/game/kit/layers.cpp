/*
 * Maps each Layer to the canvas child at the same index, adding children up to Debug beforehand.
 */
#include "game/kit/layers.h"

#include "game/state/services.h"

namespace brinkfall {

Widget& layer(Layer which) {
    Canvas& canvas = stage().canvas;
    while (canvas.children().size() <= size_t(Layer::Debug))
        canvas.add();
    return *canvas.children()[size_t(which)];
}

} // namespace brinkfall
