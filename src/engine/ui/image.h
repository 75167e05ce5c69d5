#pragma once

#include "engine/core/picture.h"
#include "engine/ui/widget.h"

namespace brinkfall {

/// A picture that stretches without bending its corners. One pixel of it is `scale` canvas pixels, and less where the
/// widget is too small for two borders.
struct NineSlice {
    Picture picture;
    Vec2 pictureSize;
    Vec2 border; ///< At the sides, and at the top and bottom, in the picture's pixels.
    float scale = 1;
    Margins inside{}; ///< Where a frame's inner edge lies, in the picture's pixels.
};

/// How an image that is only partly filled grows.
enum class FillDirection { Rightward, Upward, Clockwise };

/// A picture stretched over the widget, or plain colour.
class Image : public Widget {
public:
    Image(Place place, Picture shown, Color tint = white) : Widget(place), picture(shown), color(tint) {}
    Image(Place place, const NineSlice& slices, Color tint = white);
    Image(Place place, Color plain) : Widget(place), color(plain) {}

    void setSlices(const NineSlice& slices);
    /// Where the frame's inner edge lies, in canvas pixels in from each edge.
    Margins inside() const { return inside_; }

    Picture picture;
    Color color;
    /// Adds light and hides nothing.
    bool additive = false;
    /// The share that shows. A nine-slice bar keeps its round end as it fills rightward.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Rightward;
    /// The part of the picture that is shown, as shares of it. Beyond 0 to 1 it needs `tiles`.
    Rect uv{{0, 0}, {1, 1}};
    bool tiles = false;

    /// How large the whole picture is drawn when the image has this extent.
    Vec2 pictureExtent(Vec2 extent) const;

protected:
    void draw(Painter& painter, Vec2 extent) const override;

private:
    void drawSlices(Painter& painter, Rect area) const;
    void drawSector(Painter& painter, Vec2 extent) const;

    Vec2 border_{0};
    Vec2 uvBorder_{0};
    Margins inside_;
};

/// Every picture that images under the widget may show, also those switched off now, each once with the largest
/// size that it is laid out at, before clips scale it.
void listEveryPicture(const Widget& root, std::vector<PictureUse>& pictures);

} // namespace brinkfall
