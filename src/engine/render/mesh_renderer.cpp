/*
 * Draws batches of mesh instances, with shadows from a depth map seen from the light. For each
 * scene, beginScene comes first: it sets the camera and light in both mesh programs, decides
 * whether there are shadows, and redraws the map if the casters look different. Each draw then
 * picks the program with or without shadows. Both passes share the same uploaded meshes, which are
 * sent once and kept as long as something else still holds them, while the instances are sent anew
 * for each draw.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brinkfall {
namespace {

constexpr int shadowMapSize = 1024;

Mat4 shadowProjection(const Lighting& lighting) {
    // Keeps the box from having no width, as the projection is computed even when a radius of 0
    // turns shadows off.
    const float radius = std::max(lighting.shadowRadius, 0.01f);
    const Vec3 centre = lighting.shadowCentre;
    // A zero vector means that shadows follow the main light.
    const Vec3 toward = lighting.towardShadowLight == Vec3(0) ? lighting.towardLight : lighting.towardShadowLight;
    // A shallow depth range keeps the 16-bit depths fine enough for a coin's thickness.
    return glm::ortho(-radius, radius, -radius, radius, -1.5f * radius, 1.5f * radius) *
           glm::lookAt(centre, centre - glm::normalize(toward), Vec3(0.01f, 0.02f, -1));
}

} // namespace

MeshRenderer::MeshRenderer(const std::string& assetsFolder, Textures& textures)
    : textures_(textures), plainProgram_(assetsFolder + "/shaders/mesh.vert", assetsFolder + "/shaders/mesh.frag"),
      shadowedProgram_(assetsFolder + "/shaders/mesh.vert", assetsFolder + "/shaders/shadowed_mesh.frag"),
      shadowProgram_(assetsFolder + "/shaders/shadow.vert", assetsFolder + "/shaders/shadow.frag") {
    shadowedProgram_.use();
    shadowedProgram_.set("shadowMap", 1);

    // The shadow map keeps the second texture unit for good.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize);
    // Sampling gives the result of a depth comparison instead of the depth; linear filtering then
    // blends neighbouring results and softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

bool MeshRenderer::beginScene(const Camera& camera, std::span<const SceneDrawing::Batch> casters,
                              std::uint64_t castersLook) {
    // A count of 1 means that only this cache still holds the mesh, so its buffers can go.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.mesh.use_count() == 1; });

    const Lighting& lighting = camera.scene.lighting;
    const Mat4 toShadowMap = shadowProjection(lighting);
    for (const gl::Program* program : {&plainProgram_, &shadowedProgram_}) {
        program->use();
        program->set("toScreen", camera.projection() * camera.view());
        program->set("toShadowMap", toShadowMap);
        program->set("eye", camera.position);
        program->set("towardLight", glm::normalize(lighting.towardLight));
        program->set("light", Vec3(lighting.light));
        program->set("sky", Vec3(lighting.sky));
        program->set("ground", Vec3(lighting.ground));
        program->set("shadowColor", Vec3(lighting.shadow));
    }
    hasShadows_ = !casters.empty() && lighting.shadowRadius > 0;
    if (!hasShadows_) {
        // Forgets the last look, so that the map is drawn again when shadows return, even for the
        // same casters.
        shadowsDrawn_.reset();
        return false;
    }
    // The look alone decides whether the map is redrawn, so it has to differ whenever the map
    // would.
    if (std::exchange(shadowsDrawn_, castersLook) == castersLook)
        return false;
    drawShadows(casters, toShadowMap);
    // True tells the caller that the framebuffer and the viewport are now those of the shadow map
    // and must be set again.
    return true;
}

bool MeshRenderer::draw(const SceneDrawing::Batch& batch) {
    (batch.takesShadow && hasShadows_ ? shadowedProgram_ : plainProgram_).use();
    // A batch whose picture cannot be bound is left out here, yet it still casts its shadow, as
    // that pass needs no picture.
    if (!textures_.bind(batch.picture, batch.tiles))
        return false;
    drawInstances(batch);
    return true;
}

void MeshRenderer::drawShadows(std::span<const SceneDrawing::Batch> casters, const Mat4& toShadowMap) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    // Comes before the scissor box is set, so that the border is cleared too. After that only
    // pixels 1 to 1022 are drawn to.
    glClear(GL_DEPTH_BUFFER_BIT);
    // A clear border, so that nothing beyond the map is in shadow.
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, shadowMapSize - 2, shadowMapSize - 2);
    shadowProgram_.use();
    shadowProgram_.set("toScreen", toShadowMap);
    // Pushed back by its slope, so that a surface that takes a shadow does not shadow itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    for (const SceneDrawing::Batch& batch : casters)
        drawInstances(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void MeshRenderer::drawInstances(const SceneDrawing::Batch& batch) {
    // The key is the mesh's address. The entry also holds the mesh itself, so the address cannot
    // pass to another mesh while the entry exists.
    const auto [entry, isNew] = meshes_.try_emplace(batch.mesh.get());
    Uploaded& uploaded = entry->second;
    // Bound before the uploads, because the vertex array records the index buffer that is bound
    // while it is current.
    glBindVertexArray(uploaded.layout);
    if (isNew) {
        uploaded.mesh = batch.mesh;
        gl::fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, batch.mesh->indices, GL_STATIC_DRAW);
        gl::fill(GL_ARRAY_BUFFER, uploaded.vertices, batch.mesh->vertices, GL_STATIC_DRAW);
        gl::describeAttributes(0, {3, 3, 2, 4});
        // The attributes above have already taken the vertex buffer. Those from location 4 on read
        // the instance buffer and advance once per instance.
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        gl::describeAttributes(4, {4, 4, 4, 4, 4, 2}, true);
    }
    // Refills the same buffer object for every batch, so the attributes recorded in each mesh's
    // vertex array stay valid.
    gl::fill(GL_ARRAY_BUFFER, instances_, batch.instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(batch.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                            GLsizei(batch.instances.size()));
}

} // namespace brinkfall
