#include "engine/render/renderer.h"

#include "engine/core/fingerprint.h"
#include "engine/render/changed_areas.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/interface_layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/still_batches.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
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

/// A framebuffer of colour and depth, with `samples` to a pixel if that is more than 0.
struct Target {
    Target(glm::ivec2 pixels, int samplesToAPixel) : size(pixels), samples(samplesToAPixel) {
        attach(framebuffer, color, samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(framebuffer, depth, samples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        if (samples > 0)
            attach(resolved, resolvedColor, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }

    void attach(GLuint target, GLuint buffer, int samplesOfIt, GLenum format, GLenum attachment) const {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesOfIt, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    /// Copies colour and depth into one of the same size and samples, and leaves that bound.
    void copyInto(const Target& other) const {
        copy(framebuffer, other.framebuffer, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, other.framebuffer);
    }

    /// With samples, in two copies, because they resolve only into the same format, and the window's is not ours to
    /// choose.
    void copyToWindow() const {
        if (samples > 0)
            copy(framebuffer, resolved, GL_COLOR_BUFFER_BIT);
        copy(samples > 0 ? resolved : framebuffer, 0, GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void copy(GLuint from, GLuint to, GLbitfield what) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, what, GL_NEAREST);
    }

    glm::ivec2 size;
    int samples;
    gl::Framebuffer framebuffer;
    gl::Framebuffer resolved;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    gl::Renderbuffer resolvedColor;
};

/// How many pictures the interface is kept in at most. Each costs a copy over the window where it is not empty.
constexpr int interfaceLayers = 3;

/// A picture of some of the interface, in premultiplied colour, that is kept from frame to frame.
struct InterfaceLayer {
    explicit InterfaceLayer(glm::ivec2 pixels) : size(pixels) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        gl::setSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }

    glm::ivec2 size;
    gl::Texture color;
    gl::Framebuffer framebuffer;
    ChangedAreas changes;
    bool stale = true; ///< It does not show what the last frame's shapes drew.
};

/// Sums up a painter's batches, for knowing whether what they drew still holds.
void addBatches(Fingerprint& fingerprint, std::span<const Painter::Batch> batches) {
    for (const Painter::Batch& batch : batches) {
        const Painter::Brush& brush = batch.brush;
        fingerprint.add(brush.picture.name.data()).add(brush.picture.name.size());
        fingerprint.add(int(brush.tiles) + 2 * int(brush.text) + 4 * int(batch.fillsArea)).add(batch.mask);
        fingerprint.add(std::span(batch.triangles));
    }
}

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
        drawInterface(interface, viewport);
        if (const auto now = std::chrono::steady_clock::now(); now > lastTrim_ + timeBetweenTrims) {
            malloc_trim(0);
            lastTrim_ = now;
        }
    }

    glm::ivec2 pixels{0};
    int drawCalls = 0;
    bool held = false;
    long layerDraws = 0;
    long interfaceDraws = 0;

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

    /// What is still of the opaque batches and the backdrop comes from a layer, drawn again only when it changes; the
    /// rest is drawn over it, near things first.
    void drawScene(const Camera& camera, const SceneDrawing& scene, const Painter& backdrop, const Viewport& viewport,
                   RenderQuality quality) {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        const std::span casters(scene.shadowCasters.data(), quality.shadows ? scene.shadowCasters.size() : 0);
        Fingerprint shadows;
        shadows.add(camera.scene.lighting);
        for (const SceneDrawing::Batch& caster : casters)
            shadows.add(caster.mesh.get()).add(std::span(caster.instances));
        if (meshes_.beginScene(camera, casters, shadows.value()))
            drawCalls += int(casters.size());

        const std::span<const Painter::Batch> backdropShown = uncovered(backdrop);
        Fingerprint surroundings;
        surroundings.add(camera.projection() * camera.view()).add(camera.position).add(camera.scene.lighting);
        surroundings.add(viewport).add(pixels).add(quality);
        Fingerprint backdropLook;
        addBatches(backdropLook, backdropShown);
        StillBatches::Split split =
            still_.sort(scene.opaque, surroundings.value(), backdropLook.value(), shadows.value());

        // Copies between buffers with samples are not in OpenGL ES, so a smooth frame is drawn whole.
        const int samples = quality.antiAliasing ? 4 : 0;
        if (samples > 0 && split.layered) {
            split.moving.insert(split.moving.end(), split.still.begin(), split.still.end());
            std::ranges::sort(split.moving, std::less{}, &SceneDrawing::Batch::nearest);
            split = {.moving = std::move(split.moving)};
        }
        if (!split.layered)
            layer_.reset();
        else if (!layer_ || layer_->size != pixels)
            layer_.emplace(pixels, 0);
        // Without a layer, a frame without samples goes straight to the window, which costs no copy.
        if (!layer_ && samples == 0)
            frame_.reset();
        else if (!frame_ || frame_->size != pixels || frame_->samples != samples)
            frame_.emplace(pixels, samples);

        glViewport(viewport.corner.x, viewport.corner.y, viewport.pixels.x, viewport.pixels.y);
        if (layer_ && split.redraw) {
            clear(layer_->framebuffer);
            if (!drawOpaque(split.still, split.backdropStill ? backdropShown : std::span<const Painter::Batch>(),
                            viewport))
                still_.spoil();
            ++layerDraws;
        }
        if (layer_)
            layer_->copyInto(*frame_);
        else
            clear(frame_ ? GLuint(frame_->framebuffer) : 0);
        drawOpaque(split.moving, split.backdropStill ? std::span<const Painter::Batch>() : backdropShown, viewport);

        glDepthMask(GL_FALSE);
        drawSeeThrough(scene, camera.projection() * camera.view());
        glDepthMask(GL_TRUE);
        if (frame_)
            frame_->copyToWindow();
    }

    /// Then the backdrop, so that it is shaded only where nothing covers it. False if a picture is not there yet.
    bool drawOpaque(std::span<const SceneDrawing::Batch* const> batches, std::span<const Painter::Batch> backdrop,
                    const Viewport& viewport) {
        bool whole = true;
        for (const SceneDrawing::Batch* batch : batches)
            whole &= drawMeshes(*batch);
        if (backdrop.empty())
            return whole;
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        whole &= drawFlat(backdrop, flatProjection(viewport.canvas, 0.99999f), &viewport);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        return whole;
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

    /// Draws the interface over the scene: what holds still from its layers, each drawn anew only where it changed,
    /// and the rest between them.
    void drawInterface(const Painter& interface, const Viewport& viewport) {
        // The part from the last shape that hides all before it, as in the batches.
        const std::span<const Painter::Mark> marks = interface.marks();
        size_t first = 0;
        for (size_t i = marks.size(); i-- > 0;) {
            if (flat_.coversScreen(marks[i].brush, marks[i].fillsArea)) {
                first = i;
                break;
            }
        }
        const std::span<const Painter::Mark> shown = marks.subspan(first);
        const std::vector<LayerPlace> places = placeInLayers(shown, stillMarks_.update(shown), interfaceLayers);
        std::array<std::vector<size_t>, interfaceLayers> kept;
        std::array<std::vector<size_t>, interfaceLayers> drawnEachFrame;
        for (size_t i = 0; i < places.size(); ++i)
            (places[i].kept ? kept : drawnEachFrame)[size_t(places[i].layer)].push_back(first + i);

        for (size_t layer = 0; layer < interfaceLayers; ++layer) {
            if (kept[layer].empty())
                interface_[layer].reset();
            else
                drawLayer(interface, kept[layer], interface_[layer], viewport);
            if (!drawnEachFrame[layer].empty())
                drawFlat(interface.batchesOf(drawnEachFrame[layer]), flatProjection(viewport.canvas, 0), &viewport);
        }
    }

    /// Draws anew, into the layer, the parts where its shapes changed, and lays the layer over the window.
    void drawLayer(const Painter& interface, std::span<const size_t> members, std::optional<InterfaceLayer>& layer,
                   const Viewport& viewport) {
        if (!layer || layer->size != viewport.pixels)
            layer.emplace(viewport.pixels);
        const Viewport inLayer{glm::ivec2(0), viewport.pixels, viewport.canvas};
        std::vector<Painter::Mark> marks;
        marks.reserve(members.size());
        for (const size_t member : members)
            marks.push_back(interface.marks()[member]);
        std::vector<Rect> areas = layer->changes.update(marks, viewport.canvas);
        if (std::exchange(layer->stale, false))
            areas = {viewport.canvas};
        for (Rect& changed : areas)
            changed = widened(changed, viewport);

        if (!areas.empty()) {
            glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer);
            glViewport(0, 0, viewport.pixels.x, viewport.pixels.y);
            glClearColor(0, 0, 0, 0);
            glEnable(GL_SCISSOR_TEST);
            for (const Rect& changed : areas) {
                const glm::ivec4 box = inLayer.pixelsOf(changed);
                glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            if (!drawFlat(interface.batchesOf(members), flatProjection(viewport.canvas, 0), &inLayer, areas))
                layer->stale = true;
            ++interfaceDraws;
        }

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.corner.x, viewport.corner.y, viewport.pixels.x, viewport.pixels.y);
        if (flat_.coversScreen(marks.front().brush, marks.front().fillsArea)) {
            // Nothing shows through, so the layer is copied whole.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, layer->framebuffer);
            glBlitFramebuffer(0, 0, viewport.pixels.x, viewport.pixels.y, viewport.corner.x, viewport.corner.y,
                              viewport.corner.x + viewport.pixels.x, viewport.corner.y + viewport.pixels.y,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        } else {
            flat_.drawLayer(layer->color, viewport, coveredCells(marks, inLayer));
            ++drawCalls;
        }
    }

    /// A little wider than the shapes, so that rounding to pixels loses none of their edges.
    static Rect widened(const Rect& area, const Viewport& viewport) {
        const Vec2 pixel = viewport.canvas.size() / Vec2(viewport.pixels);
        return {area.min - 2.f * pixel, area.max + 2.f * pixel};
    }

    /// Rows of the cells of the layer that any shape touches, as boxes of pixels: where the layer is not empty.
    std::vector<glm::ivec4> coveredCells(std::span<const Painter::Mark> marks, const Viewport& inLayer) const {
        constexpr int cell = 32;
        const glm::ivec2 cells = (inLayer.pixels + cell - 1) / cell;
        std::vector<bool> covered(size_t(cells.x) * cells.y, false);
        for (const Painter::Mark& mark : marks) {
            const glm::ivec4 box = inLayer.pixelsOf(widened(mark.bounds, inLayer));
            const glm::ivec2 low = glm::clamp(glm::ivec2(box.x, box.y) / cell, glm::ivec2(0), cells - 1);
            const glm::ivec2 high = glm::clamp((glm::ivec2(box.z, box.w) - 1) / cell, glm::ivec2(0), cells - 1);
            if (box.z <= box.x || box.w <= box.y)
                continue;
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x)
                    covered[size_t(y) * cells.x + x] = true;
        }
        std::vector<glm::ivec4> boxes;
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x;) {
                if (!covered[size_t(y) * cells.x + x]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < cells.x && covered[size_t(y) * cells.x + x])
                    ++x;
                boxes.emplace_back(start * cell, y * cell, std::min(x * cell, inLayer.pixels.x),
                                   std::min((y + 1) * cell, inLayer.pixels.y));
            }
        }
        return boxes;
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

    /// False if its picture is not there yet.
    bool drawMeshes(const SceneDrawing::Batch& batch) {
        ++drawCalls;
        return meshes_.draw(batch);
    }

    /// False if a picture is not there yet.
    bool drawFlat(std::span<const Painter::Batch> batches, const Mat4& toScreen, const Viewport* viewport,
                  std::span<const Rect> clips = {}) {
        drawCalls += int(batches.size() * std::max<size_t>(clips.size(), 1));
        return flat_.draw(batches, toScreen, viewport, clips);
    }

    Textures textures_;
    FlatRenderer flat_;
    MeshRenderer meshes_;
    SharedMesh particleMesh_ = share(quad({1, 1}));
    StillBatches still_;
    std::optional<Target> layer_;
    std::optional<Target> frame_;
    std::array<std::optional<InterfaceLayer>, interfaceLayers> interface_;
    StillMarks stillMarks_;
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

long Renderer::layerDraws() const {
    return passes_->layerDraws;
}

long Renderer::interfaceDraws() const {
    return passes_->interfaceDraws;
}

} // namespace brinkfall
