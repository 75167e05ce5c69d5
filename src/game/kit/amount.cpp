/*
 * Keeps an icon and a text centred as one group: update() makes room in the label, and the icon
 * shifts itself when drawn, once the text's width is known.
 */
#include "game/kit/amount.h"

#include "engine/text/text_layout.h"
#include "engine/ui/painter.h"

namespace brinkfall {
namespace {

/// Keeps to the left of a centred text, whose width is known only when it is drawn.
class LeadingIcon : public Image {
public:
    LeadingIcon(Picture shown, const Label& text) : Image(Place::centre(0, 0, 0, 0), shown), text_(text) {}

protected:
    void draw(Painter& painter, Vec2 extent) const override {
        if (!picture)
            return;
        const TextLayout layout = layOutText(painter.fonts, text_.text, text_.style, text_.extent());
        float width = 0;
        for (const TextLine& line : layout.lines)
            width = std::max(width, line.width * layout.size);
        const float gap = text_.text.empty() ? 0 : extent.y * 0.07f;
        painter.state.transform = painter.state.transform * Affine{.origin = {-width / 2 - gap, 0}};
        Image::draw(painter, extent);
    }

private:
    const Label& text_;
};

} // namespace

// The label must be made before the icon, which keeps a reference to it.
Amount::Amount(Place place, Picture picture, std::string text, const TextStyle& style)
    : Widget(place), label(add<Label>(Place::fill(), std::move(text), style)), icon(add<LeadingIcon>(picture, label)) {}

// With a height of 100 the label moves right by 57, and draw() puts the icon's middle 7 beyond
// half the text's width to the left. That leaves a gap of 14, with both outer edges equally far
// from the centre.
void Amount::update(float) {
    const float side = extent().y;
    const float iconRoom = icon.active && icon.picture ? side * 1.14f : 0;
    icon.size = Vec2(side);
    label.size.x = -iconRoom;
    label.position.x = iconRoom / 2;
}

} // namespace brinkfall
