#include "engine/render/flat_renderer.h"

namespace brinkfall {
namespace {

void applyMask(const Rect& mask, const Viewport& viewport) {
    const auto toPixels = [&](float x, float y) {
        const Vec2 share = (Vec2(x, -y) - viewport.canvas.min) / viewport.canvas.size();
        return viewport.corner + glm::ivec2(glm::round(share * Vec2(viewport.pixels)));
    };
    const glm::ivec2 low = toPixels(mask.min.x, mask.max.y);
    const glm::ivec2 high = toPixels(mask.max.x, mask.min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

FlatRenderer::FlatRenderer(const std::string& assetsFolder, Textures& textures)
    : textures_(textures), fonts_(assetsFolder + "/fonts"),
      pictureProgram_(assetsFolder + "/shaders/picture.vert", assetsFolder + "/shaders/picture.frag"),
      textProgram_(assetsFolder + "/shaders/picture.vert", assetsFolder + "/shaders/text.frag") {
    textProgram_.use();
    textProgram_.set("fieldSlope", float(Fonts::atlasSize) / (2 * GlyphField::spread));

    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Fonts::atlasSize, Fonts::atlasSize);
    gl::setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    gl::describeAttributes(0, {2, 2, 4, 1});
}

void FlatRenderer::draw(std::span<const Painter::Batch> batches, const Mat4& toScreen, const Viewport* viewport) {
    std::vector<Painter::Corner> corners;
    for (const Painter::Batch& batch : batches)
        corners.insert(corners.end(), batch.triangles.begin(), batch.triangles.end());
    glBindVertexArray(layout_);
    gl::fill(GL_ARRAY_BUFFER, corners_, corners, GL_STREAM_DRAW);
    for (const gl::Program* program : {&pictureProgram_, &textProgram_}) {
        program->use();
        program->set("toScreen", toScreen);
    }

    GLint first = 0;
    for (const Painter::Batch& batch : batches) {
        const GLint count = GLint(batch.triangles.size());
        first += count;
        if (batch.brush.text) {
            textProgram_.use();
            bindGlyphs();
        } else {
            pictureProgram_.use();
            if (!textures_.bind(batch.brush.picture, batch.brush.tiles))
                continue;
        }
        if (viewport)
            applyMask(batch.mask, *viewport);
        (coversScreen(batch) ? glDisable : glEnable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first - count, count);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool FlatRenderer::coversScreen(const Painter::Batch& batch) const {
    return batch.fillsArea && textures_.isOpaque(batch.brush.picture);
}

void FlatRenderer::bindGlyphs() {
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    if (const auto [first, end] = fonts_.takeChangedRows(); first < end)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Fonts::atlasSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                        &fonts_.atlas()[size_t(first) * Fonts::atlasSize]);
}

} // namespace brinkfall
