#pragma once

#include "engine/render/scene_drawing.h"
#include "engine/render/textures.h"

#include <cstdint>
#include <map>
#include <optional>

namespace brinkfall {

/// Draws the batches of a 3D scene, with one light and one shadow map.
class MeshRenderer {
public:
    MeshRenderer(const std::string& assetsFolder, Textures& textures);

    /// Sets up the camera and its scene's light, and draws the shadows of `casters` unless `castersLook`, which sums
    /// them up, is as it was when they were last drawn; true if it drew them. Leaves another framebuffer bound.
    bool beginScene(const Camera& camera, std::span<const SceneDrawing::Batch> casters, std::uint64_t castersLook);
    /// False, and draws nothing, if the batch's picture is not there yet.
    bool draw(const SceneDrawing::Batch& batch);

private:
    struct Uploaded {
        SharedMesh mesh; ///< Keeps the address, by which it is known, from being used again.
        gl::Buffer vertices;
        gl::Buffer indices;
        gl::VertexArray layout;
    };

    void drawShadows(std::span<const SceneDrawing::Batch> casters, const Mat4& toShadowMap);
    void drawInstances(const SceneDrawing::Batch& batch);

    Textures& textures_;
    gl::Program plainProgram_;
    gl::Program shadowedProgram_;
    gl::Program shadowProgram_;
    gl::Texture shadowMap_;
    gl::Framebuffer shadowTarget_;
    gl::Buffer instances_;
    std::map<const Mesh*, Uploaded> meshes_;
    bool hasShadows_ = false;
    std::optional<std::uint64_t> shadowsDrawn_;
};

} // namespace brinkfall
