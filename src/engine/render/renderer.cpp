#include "engine/render/renderer.h"

#include "engine/render/flat_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <optional>

namespace brinkfall {
namespace {

/// How long a frame waits for new pictures. Panels fade in, so one that arrives a frame or two late hardly shows, and
/// the machine behind keeps moving.
constexpr std::chrono::milliseconds picturePatience{8};

/// Drawing for long leaves the heap full of freed holes, which malloc keeps. Handing them back now and then, at a
/// millisecond or two, holds resident memory near what is in use.
constexpr std::chrono::seconds timeBetweenTrims{10};

/// Takes the canvas to the screen, at a depth from -1 (in front of all) to 1 (behind all).
Mat4 flatProjection(Rect area, float depth) {
    return glm::translate(Mat4(1), Vec3(0, 0, depth)) * glm::ortho(area.min.x, area.max.x, area.max.y, area.min.y);
}

/// A framebuffer with four samples to a pixel.
struct SmoothTarget {
    explicit SmoothTarget(glm::ivec2 pixels) : size(pixels) {
        attach(framebuffer, color, 4, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(framebuffer, depth, 4, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        attach(resolved, resolvedColor, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }

    void attach(GLuint target, GLuint buffer, int samples, GLenum format, GLenum attachment) const {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    /// In two copies, because samples resolve only into the same format, and the window's is not ours to choose.
    void copyToWindow() const {
        for (const auto& [from, to] : {std::pair<GLuint, GLuint>(framebuffer, resolved), {resolved, 0}}) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    glm::ivec2 size;
    gl::Framebuffer framebuffer;
    gl::Framebuffer resolved;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    gl::Renderbuffer resolvedColor;
};

} // namespace

class Renderer::Passes {
public:
    explicit Passes(const std::string& assetsFolder)
        : textures_(assetsFolder + "/art"), flat_(assetsFolder, textures_), meshes_(assetsFolder, textures_) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glClearColor(0, 0, 0, 1);
    }

    void draw(const Stage& stage, glm::ivec2 size, Pictures waitFor) {
        const auto until =
            waitFor == Pictures::All ? Textures::Deadline() : std::chrono::steady_clock::now() + picturePatience;
        pixels = size;
        drawCalls = 0;
        const Rect area = Rect::around({0, 0}, stage.canvas.size);
        const Rect share = stage.canvas.windowArea();
        const glm::ivec2 corner(glm::round(share.min * Vec2(pixels)));
        const Viewport viewport{corner, pixels - 2 * corner, area};

        const Painter surround = paint(stage.surround, area);
        const Painter interface = paint(stage.canvas, area);
        const Camera* camera = stage.activeCamera();
        std::optional<Painter> backdrop;
        std::optional<SceneDrawing> scene;
        PicturesWanted pictures{.ahead = stage.picturesAhead, .canvasScale = float(viewport.pixels.x) / area.size().x};
        surround.listPictures(pictures.flat);
        interface.listPictures(pictures.flat);
        if (camera) {
            // The backdrop may be stretched past the window, so it keeps every level.
            backdrop.emplace(paint(camera->scene.backdrop, area)).listPictures(pictures.scene);
            scene.emplace(*camera, stage.stepFraction(), particleMesh_, flat_.fonts()).listPictures(pictures.scene);
        }
        // What was last shown stays rather than a frame without some of its pictures.
        held = !textures_.prepare(pictures, until);
        if (held)
            return;

        const std::span<const Painter::Batch> visible = uncovered(interface);
        const bool sceneShows = scene && (visible.empty() || !flat_.coversScreen(visible.front()));
        if (sceneShows)
            drawScene(*camera, *scene, *backdrop, viewport, stage.quality);
        else
            clear(0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        drawSurround(surround, viewport);
        glViewport(corner.x, corner.y, viewport.pixels.x, viewport.pixels.y);
        drawFlat(visible, flatProjection(area, 0), &viewport);
        if (const auto now = std::chrono::steady_clock::now(); now > lastTrim_ + timeBetweenTrims) {
            malloc_trim(0);
            lastTrim_ = now;
        }
    }

    glm::ivec2 pixels{0};
    int drawCalls = 0;
    bool held = false;

private:
    Painter paint(const Widget& widget, Rect area) {
        Painter painter(flat_.fonts(), area);
        widget.paint(painter, area.size());
        painter.finish();
        return painter;
    }

    /// Leaves out what lies behind an opaque picture that fills the screen.
    std::span<const Painter::Batch> uncovered(const Painter& painter) const {
        const auto& batches = painter.batches();
        const auto cover =
            std::find_if(batches.rbegin(), batches.rend(), [&](auto& b) { return flat_.coversScreen(b); });
        return {cover == batches.rend() ? batches.begin() : cover.base() - 1, batches.end()};
    }

    static void clear(GLuint framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void drawScene(const Camera& camera, const SceneDrawing& scene, const Painter& backdrop, const Viewport& viewport,
                   RenderQuality quality) {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        const std::span casters(scene.shadowCasters.data(), quality.shadows ? scene.shadowCasters.size() : 0);
        meshes_.beginScene(camera, casters);
        drawCalls += int(casters.size());

        if (!quality.antiAliasing)
            smooth_.reset();
        else if (!smooth_ || smooth_->size != pixels)
            smooth_.emplace(pixels);
        clear(smooth_ ? GLuint(smooth_->framebuffer) : 0);
        glViewport(viewport.corner.x, viewport.corner.y, viewport.pixels.x, viewport.pixels.y);
        for (const SceneDrawing::Batch& batch : scene.opaque)
            drawMeshes(batch);

        // The backdrop comes second, so that it is shaded only where it shows.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        drawFlat(uncovered(backdrop), flatProjection(viewport.canvas, 0.99999f), &viewport);
        drawSeeThrough(scene, camera.projection() * camera.view());
        glDepthMask(GL_TRUE);

        if (smooth_)
            smooth_->copyToWindow();
    }

    void drawSeeThrough(const SceneDrawing& scene, const Mat4& toScreen) {
        glEnable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        for (const SceneDrawing::Layer& layer : scene.seeThrough) {
            if (layer.sign) {
                // The canvas runs down, so a sign's triangles wind the other way.
                glFrontFace(GL_CW);
                drawFlat(layer.sign->painter.batches(), toScreen * layer.sign->toWorld, nullptr);
                glFrontFace(GL_CCW);
            } else {
                drawMeshes(layer.batch);
            }
        }
        for (const SceneDrawing::Batch& batch : scene.additive)
            drawMeshes(batch);
    }

    /// Fills the two margins of a window that is too wide or too tall for the canvas.
    void drawSurround(const Painter& surround, const Viewport& viewport) {
        if (viewport.corner == glm::ivec2(0))
            return;
        const glm::ivec2 margin =
            viewport.corner.x > 0 ? glm::ivec2(viewport.corner.x, pixels.y) : glm::ivec2(pixels.x, viewport.corner.y);
        glViewport(0, 0, pixels.x, pixels.y);
        for (const glm::ivec2 corner : {glm::ivec2(0), pixels - margin}) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(corner.x, corner.y, margin.x, margin.y);
            drawFlat(surround.batches(), flatProjection(viewport.canvas, 0), nullptr);
        }
    }

    void drawMeshes(const SceneDrawing::Batch& batch) {
        meshes_.draw(batch);
        ++drawCalls;
    }

    void drawFlat(std::span<const Painter::Batch> batches, const Mat4& toScreen, const Viewport* viewport) {
        flat_.draw(batches, toScreen, viewport);
        drawCalls += int(batches.size());
    }

    Textures textures_;
    FlatRenderer flat_;
    MeshRenderer meshes_;
    SharedMesh particleMesh_ = share(quad({1, 1}));
    std::optional<SmoothTarget> smooth_;
    std::chrono::steady_clock::time_point lastTrim_ = std::chrono::steady_clock::now();
};

Renderer::Renderer(const std::string& assetsFolder) : passes_(std::make_unique<Passes>(assetsFolder)) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Stage& stage, glm::ivec2 pixels, Pictures pictures) {
    passes_->draw(stage, pixels, pictures);
}

Bitmap Renderer::capture() const {
    const glm::ivec2 size = passes_->pixels;
    Bitmap bitmap{size, std::vector<glm::u8vec4>(size_t(size.x) * size.y)};
    for (int row = 0; row < size.y; ++row)
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.pixels[size_t(row) * size.x]);
    for (glm::u8vec4& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void Renderer::finish() const {
    glFinish();
}

int Renderer::drawCalls() const {
    return passes_->drawCalls;
}

bool Renderer::held() const {
    return passes_->held;
}

} // namespace brinkfall
