#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <string>

namespace brinkfall {

class Stage;

/// Draws a stage with OpenGL ES 3, and changes nothing in it. Needs a current context for as long as it lives.
/// Throws `std::runtime_error`, with a message for the player, when an asset is missing.
class Renderer {
public:
    explicit Renderer(const std::string& assetsFolder);
    ~Renderer();

    /// Whether a frame may leave out pictures still being decoded, rather than wait long for them.
    enum class Pictures { MayLag, All };

    /// Draws into the window's framebuffer, which has this size, unless it would lack some of its pictures.
    void draw(const Stage& stage, glm::ivec2 pixels, Pictures pictures = Pictures::MayLag);
    /// What was last drawn.
    Bitmap capture() const;
    /// Returns once the drawing is really done; for measuring.
    void finish() const;
    int drawCalls() const;
    /// Whether the last frame was left undrawn for want of pictures, so that the one before should stay on show.
    bool held() const;
    /// How many times the still part of a scene has been drawn anew, and how many times the interface has, in part.
    long layerDraws() const;
    long interfaceDraws() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

} // namespace brinkfall
