#pragma once

#include "engine/core/picture.h"
#include "engine/ui/widget.h"

#include <array>
#include <cstdint>
#include <span>

namespace brinkfall {

class Fonts;

/// Collects what widgets draw into as few draw calls as their overlaps allow. It knows nothing of the graphics card.
class Painter {
public:
    /// What a widget inherits from its ancestors.
    struct State {
        Affine transform;
        float alpha = 1;
        bool grey = false;
        Rect mask;
    };

    /// What cannot change within one draw call.
    struct Brush {
        Picture picture;
        bool tiles = false;
        bool text = false;

        bool operator==(const Brush&) const = default;
    };

    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color; ///< Premultiplied, so that no opacity means added light.
        float edge;  ///< For text, the distance that counts as its edge; for a picture, how grey it is.
    };

    struct Batch {
        Brush brush;
        Rect mask;
        std::vector<Corner> triangles;
        /// Is one shape over the whole area, which hides all before it if its picture is opaque.
        bool fillsArea = false;
    };

    /// One thing that a widget drew, and the part of the canvas that it may touch.
    struct Shape {
        Batch batch;
        Rect bounds;
    };

    /// What one shape drew, for knowing what changed from one frame to the next.
    struct Mark {
        std::uint64_t look;
        Rect bounds; ///< What its triangles may touch, within its mask.
        Brush brush;
        bool fillsArea;
    };

    Painter(Fonts& typefaces, Rect area) : fonts(typefaces), state{.mask = area}, area_(area) {}

    Fonts& fonts;
    State state;

    /// Narrows the mask to a rectangle in the current coordinates.
    void mask(Rect bounds);
    /// Starts a shape within `bounds`. If none of it would be seen this is false, and the shape must be left out.
    /// `solid` promises that the shape is `bounds` itself, in a colour without transparency.
    bool begin(const Brush& brush, Rect bounds, bool solid = false);
    /// Adds four corners, in order around the quad, to the shape. Their colours are not yet premultiplied.
    void quad(std::array<Corner, 4> corners, bool additive = false);
    void rectangle(Rect area, Rect uv, Color color, bool additive = false);

    /// Call once, when all is painted; only then are there batches.
    void finish();
    const std::vector<Batch>& batches() const { return batches_; }
    /// Of each shape, in the order painted.
    const std::vector<Mark>& marks() const { return marks_; }
    /// The batches that draw only the shapes of these marks, given in the order painted.
    std::vector<Batch> batchesOf(std::span<const size_t> marks) const;
    void listPictures(std::vector<Picture>& pictures) const;

private:
    Rect toCanvas(Rect bounds) const;

    Rect area_;
    std::vector<Shape> shapes_; ///< Once finished, only those that drew, one for each mark.
    std::vector<Batch> batches_;
    std::vector<Mark> marks_;
};

} // namespace brinkfall
