/*
 * Walks the tree of a scene once, from its root down, and sorts what it finds into lists of
 * batches the renderer can draw: opaque, additive, see-through and shadow casters. Meshes and
 * sparks both go through `addMesh`, which picks the list by blend, while signs are painted and
 * join the see-through list directly. That list is put in order only after the walk, since merging
 * its neighbours relies on their final order.
 */
#include "engine/render/scene_drawing.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/sign.h"
#include "engine/scene/sparks.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace brinkfall {
namespace {

using Batch = SceneDrawing::Batch;

// The last number is 0 for additive: under the renderer's blending, `GL_ONE` with
// `GL_ONE_MINUS_SRC_ALPHA`, an alpha of 0 keeps all that is behind, so colours add up. An unlit
// material ignores its own glow and gets 1.
Vec4 finishOf(const Material& material) {
    const float opacity = material.blend == Blend::Additive ? 0 : 1;
    switch (material.finish) {
    case Finish::Matte: return {material.glow, 0, 0, opacity};
    case Finish::Gloss: return {material.glow, 0.4f, 0, opacity};
    case Finish::Metal: return {material.glow, 0.35f, 1, opacity};
    case Finish::Unlit: break;
    }
    return {1, 0, 0, opacity};
}

// Colour, finish, pose and offset may differ, because each instance carries its own.
bool drawAlike(const Batch& a, const Batch& b) {
    return a.mesh == b.mesh && a.picture == b.picture && a.tiles == b.tiles && a.takesShadow == b.takesShadow;
}

void addTo(std::vector<Batch>& batches, const Batch& kind, const SceneDrawing::Instance& instance, float distance) {
    const auto alike = std::ranges::find_if(batches, [&](const Batch& batch) { return drawAlike(batch, kind); });
    Batch& batch = alike == batches.end() ? batches.emplace_back(kind) : *alike;
    batch.instances.push_back(instance);
    batch.nearest = std::min(batch.nearest, distance);
}

} // namespace

SceneDrawing::SceneDrawing(const Camera& camera, float stepFraction, const SharedMesh& particleMesh, Fonts& fonts)
    : view_(camera.view()), stepFraction_(stepFraction), particleMesh_(particleMesh), fonts_(fonts) {
    visit(camera.scene.root, Mat4(1));
    sortSeeThrough();
}

// Shadow casters are left out because their batches have no picture. Repeats are kept, and a
// sign's layer also lists the blank picture of its empty batch.
void SceneDrawing::listPictures(std::vector<Picture>& pictures) const {
    for (const auto* batches : {&opaque, &additive})
        for (const Batch& batch : *batches)
            pictures.push_back(batch.picture);
    for (const Layer& layer : seeThrough) {
        pictures.push_back(layer.batch.picture);
        if (layer.sign)
            layer.sign->painter.listPictures(pictures);
    }
}

// An inactive node hides its whole subtree, but one with an alpha of 0 loses only its own mesh and
// shadow.
void SceneDrawing::visit(const Node& node, const Mat4& parentToWorld) {
    if (!node.active)
        return;
    const Mat4 toWorld = parentToWorld * node.toParent(stepFraction_);
    if (node.mesh && node.material.color.a > 0)
        addMesh(node.mesh, node.material, toWorld, distanceTo(toWorld[3]));
    if (const Sparks* sparks = node.asSparks())
        addSparks(*sparks, toWorld);
    if (const Sign* sign = node.asSign())
        addSign(*sign, toWorld);
    for (const auto& child : node.children())
        visit(*child, toWorld);
}

void SceneDrawing::addMesh(const SharedMesh& mesh, const Material& material, Mat4 toWorld, float distance) {
    if (material.billboard) {
        // The position is set aside while the rest is turned to face the camera. Otherwise the
        // turn would swing it round the world's origin: with a camera turned by 90 degrees, a mesh
        // at (3, 0, 0) would land on the z axis.
        const Vec4 place = std::exchange(toWorld[3], Vec4(0, 0, 0, 1));
        toWorld = Mat4(glm::transpose(glm::mat3(view_))) * toWorld;
        toWorld[3] = place;
    }
    // Transposed, the matrix holds its rows as columns, and the cut to three drops only the
    // constant row (0, 0, 0, 1).
    const Instance instance{glm::mat3x4(glm::transpose(toWorld)), material.color, finishOf(material),
                            material.uvOffset};
    const Batch kind{mesh, material.picture, material.tiles, material.takesShadow, {}};
    switch (material.blend) {
    case Blend::Opaque: addTo(opaque, kind, instance, distance); break;
    case Blend::Additive: addTo(additive, kind, instance, distance); break;
    // Each gets a layer of its own, as blending depends on order; `sortSeeThrough` joins those it
    // can.
    case Blend::Alpha:
        seeThrough.push_back({distance, kind, nullptr});
        seeThrough.back().batch.instances.push_back(instance);
        break;
    }
    // Without picture or tiles in the kind, meshes that differ only in those share one shadow
    // batch.
    if (material.castsShadow)
        addTo(shadowCasters, {mesh->shadowShape ? mesh->shadowShape : mesh, {}, false, false, {}}, instance, distance);
}

void SceneDrawing::addSparks(const Sparks& sparks, const Mat4& toWorld) {
    const Particles& particles = sparks.particles;
    // A picture at a time and over all else that is see-through, so that each is one draw.
    for (const Picture picture : particles.style.pictures.empty() ? std::vector{Picture{}} : particles.style.pictures) {
        for (const Particle& particle : particles.alive()) {
            if (particle.picture != picture)
                continue;
            // Only the position goes through the node's matrix, so turning or scaling the node
            // moves particles without turning or resizing them.
            Mat4 pose = glm::translate(Mat4(1), Vec3(toWorld * Vec4(particle.position, 1)));
            pose = glm::rotate(pose, glm::radians(particle.angle), Vec3(0, 0, 1));
            pose = glm::scale(pose, Vec3(glm::abs(particles.sizeOf(particle)), 1));
            const Material material{.picture = picture,
                                    .color = Particles::colorOf(particle),
                                    .finish = Finish::Unlit,
                                    .blend = particles.style.additive ? Blend::Additive : Blend::Alpha,
                                    .billboard = true};
            addMesh(particleMesh_, material, pose, 0);
        }
    }
}

void SceneDrawing::addSign(const Sign& sign, const Mat4& toWorld) {
    constexpr Rect everywhere{Vec2(-1e6f), Vec2(1e6f)};
    // Canvas pixels become world units, with y flipped: at 100 pixels per unit, the point (50, 20)
    // lies at (0.5, -0.2) on the node.
    auto painted = std::make_shared<PaintedSign>(
        PaintedSign{glm::scale(toWorld, Vec3(1, -1, 1) / sign.pixelsPerUnit), Painter(fonts_, everywhere)});
    sign.face.paint(painted->painter, {0, 0});
    painted->painter.finish();
    seeThrough.push_back({distanceTo(toWorld[3]), {}, std::move(painted)});
}

// Farthest first, and stable, so that particles, all at distance 0, stay grouped by picture. Only
// neighbours merge: A, A, B, A becomes three layers, because moving the last A ahead of B would
// blend them in the wrong order. A mesh never joins a sign, whose batch has no mesh.
void SceneDrawing::sortSeeThrough() {
    std::ranges::stable_sort(seeThrough, std::greater{}, &Layer::distance);
    std::vector<Layer> merged;
    for (Layer& layer : seeThrough) {
        if (!merged.empty() && !layer.sign && drawAlike(merged.back().batch, layer.batch))
            merged.back().batch.instances.push_back(layer.batch.instances.front());
        else
            merged.push_back(std::move(layer));
    }
    seeThrough = std::move(merged);
}

} // namespace brinkfall
