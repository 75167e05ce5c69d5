/*
 * Collects shapes as triangles in canvas coordinates and turns them into draw calls. `begin` opens
 * a shape and `quad` adds to the newest one, so nothing may be drawn after `begin` returns false:
 * it would join the shape before. The transform, alpha and greying in `state` are applied as each
 * quad arrives. `finish` then drops the empty shapes, marks the others and batches them.
 */
#include "engine/ui/painter.h"

#include "engine/core/fingerprint.h"
#include "engine/ui/batching.h"

#include <limits>

namespace brinkfall {
namespace {

// The weights add up to 1, so white becomes the tint itself and darker colours a darker shade of
// it.
Color drained(Color color) {
    return {Vec3(0.74f, 0.71f, 0.86f) * glm::dot(Vec3(color), Vec3(0.3f, 0.55f, 0.15f)), color.a};
}

} // namespace

void Painter::mask(Rect bounds) {
    const Rect seen = toCanvas(bounds);
    const Vec2 min = glm::max(seen.min, state.mask.min);
    // Masks only ever narrow. Where the two do not meet, the maximum is raised to the minimum, so
    // the result is empty rather than inside out.
    state.mask = {min, glm::max(min, glm::min(seen.max, state.mask.max))};
}

bool Painter::begin(const Brush& brush, Rect bounds, bool solid) {
    const Rect seen = toCanvas(bounds);
    if (!seen.overlaps(state.mask))
        return false;
    // A turned shape is ruled out because `seen` is only the box around it, which may cover the
    // area when the shape does not. Half a pixel of slack absorbs rounding at the edges.
    const bool fillsArea = solid && state.alpha == 1 && state.transform.x.y == 0 && state.mask == area_ &&
                           seen.contains(area_.min + 0.5f) && seen.contains(area_.max - 0.5f);

    shapes_.push_back({{.brush = brush, .mask = state.mask, .fillsArea = fillsArea}, seen});
    return true;
}

void Painter::finish() {
    marks_.clear();
    // This must come before the marks are made: `batchesOf` takes a mark's index as the index of
    // its shape.
    std::erase_if(shapes_, [](const Shape& shape) { return shape.batch.triangles.empty(); });
    for (const Shape& shape : shapes_) {
        const Batch& batch = shape.batch;
        // Taken from the corners, not from the bounds given to `begin`, which may be larger than
        // what was drawn.
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Corner& corner : batch.triangles) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        const Vec2 min = glm::max(low, batch.mask.min);
        const Rect bounds{min, glm::max(min, glm::min(high, batch.mask.max))};
        Fingerprint look;
        look.add(batch.brush.picture.name.data()).add(batch.brush.picture.name.size());
        // Each flag has a bit of its own, so no two combinations add up to the same number.
        look.add(int(batch.brush.tiles) + 2 * int(batch.brush.text) + 4 * int(batch.fillsArea)).add(batch.mask);
        look.add(std::span(batch.triangles));
        marks_.push_back({look.value(), bounds, batch.brush, batch.fillsArea});
    }
    batches_ = gatherIntoBatches(shapes_);
}

std::vector<Painter::Batch> Painter::batchesOf(std::span<const size_t> marks) const {
    std::vector<Shape> shapes;
    shapes.reserve(marks.size());
    for (const size_t mark : marks)
        shapes.push_back(shapes_[mark]);
    return gatherIntoBatches(shapes);
}

void Painter::quad(std::array<Corner, 4> corners, bool additive) {
    Batch& batch = shapes_.back().batch;
    for (Corner& corner : corners) {
        // Only text is drained here. Other brushes carry the greying in `edge`, which for text
        // holds the threshold of its outline.
        const Color color = state.grey && batch.brush.text ? drained(corner.color) : corner.color;
        const float opacity = color.a * state.alpha;
        corner.position = state.transform * corner.position;
        // Colour is premultiplied by opacity. An additive corner keeps its colour but has no
        // alpha, so it covers nothing beneath it.
        corner.color = {Vec3(color) * opacity, additive ? 0 : opacity};
        if (!batch.brush.text)
            corner.edge = state.grey ? 1 : 0;
    }
    // The corners must go round the quad, which is split from the first to the third. If the last
    // repeats the first, the second triangle is empty and a single one shows.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        batch.triangles.push_back(corners[corner]);
}

void Painter::rectangle(Rect area, Rect uv, Color color, bool additive) {
    quad({{{area.min, uv.min, color},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
           {area.max, uv.max, color},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}},
         additive);
}

void Painter::listPictures(std::vector<Picture>& pictures) const {
    for (const Batch& batch : batches_)
        pictures.push_back(batch.brush.picture);
}

Rect Painter::toCanvas(Rect bounds) const {
    const Affine& transform = state.transform;
    // The upright box around the transformed bounds: after a quarter turn, 100 by 20 becomes 20 by
    // 100.
    const Vec2 size = glm::abs(transform.x * bounds.size().x) + glm::abs(transform.y * bounds.size().y);
    return Rect::around(transform * bounds.centre(), size);
}

} // namespace brinkfall
