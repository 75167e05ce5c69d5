#pragma once

#include "engine/render/textures.h"
#include "engine/text/fonts.h"
#include "engine/ui/painter.h"

namespace brinkfall {

/// Where the canvas lies in the framebuffer.
struct Viewport {
    glm::ivec2 corner; ///< The lower left.
    glm::ivec2 pixels;
    Rect canvas;

    /// The pixels of a part of the canvas, from the lower left: the corners' x and y, and then the far corner's.
    glm::ivec4 pixelsOf(const Rect& rect) const;
};

/// Draws what painters collected: the interface, backdrops and signs.
class FlatRenderer {
public:
    FlatRenderer(const std::string& assetsFolder, Textures& textures);

    Fonts& fonts() { return fonts_; }

    /// `toScreen` takes the painter's coordinates to clip space. Masks apply only if there is a viewport for them, and
    /// so do `clips`, parts of the canvas to draw in, one after another, if there are any.
    /// False if a picture was left out, as it is not there yet.
    bool draw(std::span<const Painter::Batch> batches, const Mat4& toScreen, const Viewport* viewport,
              std::span<const Rect> clips = {});
    /// Lays a picture that was drawn with premultiplied colour over what is there, pixel for pixel: the parts of the
    /// viewport given as boxes of its pixels, from the lower left.
    void drawLayer(GLuint texture, const Viewport& viewport, std::span<const glm::ivec4> boxes);
    /// Whether the batch hides all that is behind it.
    bool coversScreen(const Painter::Batch& batch) const { return coversScreen(batch.brush, batch.fillsArea); }
    bool coversScreen(const Painter::Brush& brush, bool fillsArea) const;

private:
    void bindGlyphs();

    Textures& textures_;
    Fonts fonts_;
    gl::Program pictureProgram_;
    gl::Program textProgram_;
    gl::Texture glyphs_;
    gl::Buffer corners_;
    gl::VertexArray layout_;
};

} // namespace brinkfall
