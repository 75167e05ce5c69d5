#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"

#include <array>

namespace brinkfall {

/// A group that can grow and bounce back.
class AgrandaAnim : public Widget {
public:
    using Widget::Widget;

    /// Starts it; `callBack` runs when it has settled.
    void iniciar(Action callBack = {});

    float duracion = 1; ///< The seconds that it takes to grow.
};

/// An image that keeps turning, anticlockwise.
class RotaImageUI : public Image {
public:
    using Image::Image;

    float speed = 2;                 ///< Degrees a second.
    bool noAfectoDeTimeScale = true; ///< Turns as far in every frame, however long.

protected:
    void update(float seconds) override;
};

/// A digit shown as a picture.
class NumberToPng : public Image {
public:
    NumberToPng(Place place, const std::array<Picture, 10>& digits) : Image(place, digits[0]), numeros(digits) {}

    void setNumber(int digit) { picture = numeros.at(size_t(digit)); }

    std::array<Picture, 10> numeros;
};

/// A mesh whose picture scrolls.
class animaUVs : public Node {
public:
    using Node::Node;

    /// Starts again from `uvDesde`.
    void play();

    float index = 0; ///< The offset now.
    float speed = 0;
    bool enY = true; ///< Scrolls vertically.
    bool loop = true;
    bool fixUvs = false; ///< Starts from `uvDesde`.
    bool autoStart = true;
    float uvDesde = 0;                 ///< From...
    float uvHasta = 1;                 ///< ...to, when it does not loop.
    bool desactivarAlTerminar = false; ///< Switches itself off at the end.
    bool prenderAlEmpezar = false;     ///< play() switches it on.
    bool funcionar = true;             ///< Is allowed to run.

protected:
    void update(float seconds) override;

private:
    void showOffset(float value) { material.uvOffset = enY ? Vec2(0, value) : Vec2(value, 0); }

    bool started_ = false;
};

} // namespace brinkfall
