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
};

/// Draws what painters collected: the interface, backdrops and signs.
class FlatRenderer {
public:
    FlatRenderer(const std::string& assetsFolder, Textures& textures);

    Fonts& fonts() { return fonts_; }

    /// `toScreen` takes the painter's coordinates to clip space. Masks apply only if there is a viewport for them.
    void draw(std::span<const Painter::Batch> batches, const Mat4& toScreen, const Viewport* viewport);
    /// Whether the batch hides all that is behind it.
    bool coversScreen(const Painter::Batch& batch) const;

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
