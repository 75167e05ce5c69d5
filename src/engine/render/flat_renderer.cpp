/*
 * Draws batches of coloured triangles with one of two programs, for pictures or for text, from a
 * single vertex buffer that is refilled on each call. Drawing goes clip by clip and, within each,
 * batch by batch in the order given, with the scissor box as the mask. Glyphs live in one texture,
 * into which the rows that changed are copied just before text is drawn. Finished layers go
 * through the same buffer and the picture program, in pixel coordinates.
 */
#include "engine/render/flat_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace brinkfall {
namespace {

void applyMask(const Rect& mask, const Viewport& viewport) {
    const glm::ivec4 box = viewport.pixelsOf(mask);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
}

// Without overlap the result has no size rather than a negative one, which glScissor would refuse,
// leaving the former box in force. Spans 0 to 2 and 5 to 8 give 5 to 5.
Rect clipped(const Rect& mask, const Rect& clip) {
    const Vec2 min = glm::max(mask.min, clip.min);
    return {min, glm::max(min, glm::min(mask.max, clip.max))};
}

} // namespace

FlatRenderer::FlatRenderer(const std::string& assetsFolder, Textures& textures)
    : textures_(textures), fonts_(assetsFolder + "/fonts"),
      pictureProgram_(assetsFolder + "/shaders/picture.vert", assetsFolder + "/shaders/picture.frag"),
      textProgram_(assetsFolder + "/shaders/picture.vert", assetsFolder + "/shaders/text.frag") {
    textProgram_.use();
    textProgram_.set("fieldSlope", float(Fonts::atlasSize) / (2 * GlyphField::spread));

    // Only room is made here; the glyphs come with bindGlyphs.
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Fonts::atlasSize, Fonts::atlasSize);
    gl::setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    // Must match the layout of Painter::Corner: nine floats, of which the last stands alone.
    gl::describeAttributes(0, {2, 2, 4, 1});
}

// The rectangle's y runs down and the framebuffer's up, so its max.y gives the lower edge. With a
// canvas from (-8, -4.5) to (8, 4.5) on 1600 by 900 pixels at corner 0, the rectangle (0, 0) to
// (2, 1) becomes 800, 350, 1000, 450. Rectangles that share an edge round it to the same pixel, so
// they leave no gap.
glm::ivec4 Viewport::pixelsOf(const Rect& rect) const {
    const auto toPixels = [&](float x, float y) {
        const Vec2 share = (Vec2(x, -y) - canvas.min) / canvas.size();
        return corner + glm::ivec2(glm::round(share * Vec2(pixels)));
    };
    return {toPixels(rect.min.x, rect.max.y), toPixels(rect.max.x, rect.min.y)};
}

bool FlatRenderer::draw(std::span<const Painter::Batch> batches, const Mat4& toScreen, const Viewport* viewport,
                        std::span<const Rect> clips) {
    std::vector<Painter::Corner> corners;
    for (const Painter::Batch& batch : batches)
        corners.insert(corners.end(), batch.triangles.begin(), batch.triangles.end());
    glBindVertexArray(layout_);
    // One upload serves all batches and clips; each draw below picks its range of corners.
    gl::fill(GL_ARRAY_BUFFER, corners_, corners, GL_STREAM_DRAW);
    for (const gl::Program* program : {&pictureProgram_, &textProgram_}) {
        program->use();
        program->set("toScreen", toScreen);
    }

    bool whole = true;
    // Stands in when there are no clips, so that each batch is drawn once with its own mask.
    const Rect everywhere{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    for (const Rect& clip : clips.empty() ? std::span(&everywhere, 1) : clips) {
        GLint first = 0;
        for (const Painter::Batch& batch : batches) {
            const GLint count = GLint(batch.triangles.size());
            // Advanced before the batch can be skipped, so that later ones still find their
            // corners. Batches of 6 and 12 start at 0 and 6.
            first += count;
            if (batch.brush.text) {
                textProgram_.use();
                bindGlyphs();
            } else {
                pictureProgram_.use();
                if (!textures_.bind(batch.brush.picture, batch.brush.tiles)) {
                    // The rest is still drawn; the result tells the caller that something was left
                    // out.
                    whole = false;
                    continue;
                }
            }
            if (viewport)
                applyMask(clipped(batch.mask, clip), *viewport);
            (coversScreen(batch) ? glDisable : glEnable)(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, first - count, count);
        }
    }
    // Left on, the last mask would cut whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
    return whole;
}

void FlatRenderer::drawLayer(GLuint texture, const Viewport& viewport, std::span<const glm::ivec4> boxes) {
    std::vector<Painter::Corner> corners;
    const Vec2 size(viewport.pixels);
    for (const glm::ivec4& box : boxes) {
        // The texture is taken to be as large as the viewport, so dividing by its size puts one
        // texel on each pixel.
        const auto corner = [&](int x, int y) {
            const Vec2 point(x, y);
            return Painter::Corner{point, point / size, white, 0};
        };
        for (const Painter::Corner& each : {corner(box.x, box.y), corner(box.z, box.y), corner(box.z, box.w),
                                            corner(box.x, box.y), corner(box.z, box.w), corner(box.x, box.w)})
            corners.push_back(each);
    }
    glBindVertexArray(layout_);
    gl::fill(GL_ARRAY_BUFFER, corners_, corners, GL_STREAM_DRAW);
    pictureProgram_.use();
    pictureProgram_.set("toScreen", glm::ortho(0.f, size.x, 0.f, size.y));
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size()));
}

bool FlatRenderer::coversScreen(const Painter::Brush& brush, bool fillsArea) const {
    // A picture that is opaque but does not fill the area leaves something visible behind it, so
    // both are needed.
    return fillsArea && textures_.isOpaque(brush.picture);
}

void FlatRenderer::bindGlyphs() {
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    // The end row is excluded: 10 and 14 send four rows. Without changes nothing is sent.
    if (const auto [first, end] = fonts_.takeChangedRows(); first < end)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Fonts::atlasSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                        &fonts_.atlas()[size_t(first) * Fonts::atlasSize]);
}

} // namespace brinkfall
