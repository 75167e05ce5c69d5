/*
 * Lays the text out afresh at each draw and paints that one layout in up to three coats, from back
 * to front: the dropped outline, the outline, the letters. Corners are worked out in ems, scaled
 * by the size the layout settled on, and bent last if the label is arched.
 */
#include "engine/ui/label.h"

#include "engine/text/text_layout.h"
#include "engine/ui/painter.h"

#include <cmath>

namespace brinkfall {
namespace {

/// One pass over the text: its outline, or the letters themselves.
struct Coat {
    Color top;
    Color foot;
    float thickening; ///< In ems.
    float drop;       ///< In ems.
};

/// Bends a point of straight text around a centre `radius` below the origin.
Vec2 arched(Vec2 point, float radius) {
    if (radius == 0)
        return point;
    // Distance along the line becomes distance along the arc, so letters keep their spacing on the
    // baseline: at radius 500, x = 250 turns by 0.5 radians.
    const float angle = point.x / radius;
    return Vec2(0, radius) + Vec2(std::sin(angle), -std::cos(angle)) * (radius - point.y);
}

void drawCoat(Painter& painter, const Label& label, const TextLayout& layout, float width, const Coat& coat) {
    const TextStyle& style = label.style;
    const float capHeight = painter.fonts.capHeight(style.font);
    // The glyph's contour lies at 0.5 in the field, and lowering the threshold thickens it. A
    // thickening of 0.15 is 9.6 of the field's 24 pixels, which gives 0.1.
    const float edge = 0.5f - coat.thickening * GlyphField::pixelsPerEm / (2 * GlyphField::spread);
    const float margin = width / layout.size / 2 - style.outline;

    // The first baseline, placed so that the block from the first line's capitals to the last
    // baseline is centred on 0.
    Vec2 pen{0, (capHeight - float(layout.lines.size() - 1) * style.lineHeight) / 2 + coat.drop};
    const auto corner = [&](float x, float y, float u, float v) {
        // `y` is negative above the baseline, so `top` is reached at cap height and `foot` at the
        // baseline.
        const Color color = glm::mix(coat.foot, coat.top, -y / capHeight);
        return Painter::Corner{arched((pen + Vec2(x, y)) * layout.size, label.archRadius), {u, v}, color, edge};
    };
    for (const TextLine& line : layout.lines) {
        // A line's width includes the tracking after its last letter, so a centred line moves
        // right by half of that.
        pen.x = label.align == Align::Left    ? -margin
                : label.align == Align::Right ? margin - line.width
                                              : (style.tracking - line.width) / 2;
        for (const Glyph* glyph : line.glyphs) {
            const Rect& box = glyph->box;
            const Rect& uv = glyph->uv;
            painter.quad(
                {corner(box.min.x, box.min.y, uv.min.x, uv.min.y), corner(box.max.x, box.min.y, uv.max.x, uv.min.y),
                 corner(box.max.x, box.max.y, uv.max.x, uv.max.y), corner(box.min.x, box.max.y, uv.min.x, uv.max.y)});
            pen.x += glyph->advance + style.tracking;
        }
        pen.y += style.lineHeight;
    }
}

} // namespace

void Label::draw(Painter& painter, Vec2 extent) const {
    // How far the arch's ends depart from its middle: 400 pixels at radius 1000 give 20. The
    // bounds grow by twice that because they stay centred while the text bends to one side.
    const float sag = archRadius == 0 ? 0 : extent.x * extent.x / (8 * std::abs(archRadius));
    const Rect bounds = Rect::around({0, 0}, extent + Vec2(0, style.size / 4 + 2 * sag));
    if (text.empty() || style.color.a <= 0 || !painter.begin({.text = true}, bounds))
        return;

    const TextLayout layout = layOutText(painter.fonts, text, style, extent);
    const Color ink = withAlpha(style.outlineColor, style.outlineColor.a * style.color.a);
    if (style.drop > 0)
        drawCoat(painter, *this, layout, extent.x, {ink, ink, style.outline, style.drop});
    if (style.outline > 0)
        drawCoat(painter, *this, layout, extent.x, {ink, ink, style.outline, 0});
    drawCoat(painter, *this, layout, extent.x, {style.color, style.footColor.value_or(style.color), 0, 0});
}

} // namespace brinkfall
