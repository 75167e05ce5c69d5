#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

#include <string>

namespace brinkfall {

enum class Align { Left, Centre, Right };

/// UTF-8 text, centred in the widget's height. It breaks at "\n", wraps at spaces and shrinks until it fits.
class Label : public Widget {
public:
    Label(Place place, std::string words, const TextStyle& look, Align alignment = Align::Centre)
        : Widget(place), text(std::move(words)), style(look), align(alignment) {}

    std::string text;
    TextStyle style;
    Align align;
    /// Arches the text along a circle of this radius, as on a ribbon; negative sags, 0 is straight.
    float archRadius = 0;

protected:
    void draw(Painter& painter, Vec2 extent) const override;
};

} // namespace brinkfall
