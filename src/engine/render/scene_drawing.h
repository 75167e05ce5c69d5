#pragma once

#include "engine/scene/material.h"
#include "engine/scene/mesh.h"
#include "engine/ui/painter.h"

#include <limits>

namespace brinkfall {

class Camera;
class Node;
class Sign;
class Sparks;

/// What a camera sees, sorted into as few instanced draws as it allows. It knows nothing of the graphics card.
class SceneDrawing {
public:
    /// Laid out as the vertex shader reads it.
    struct Instance {
        glm::mat3x4 toWorld;
        Color tint;
        Vec4 finish;
        Vec2 uvOffset;
    };

    struct Batch {
        SharedMesh mesh;
        Picture picture;
        bool tiles;
        bool takesShadow;
        std::vector<Instance> instances;
        float nearest = std::numeric_limits<float>::infinity(); ///< The distance to the camera of the nearest.
    };

    struct PaintedSign {
        Mat4 toWorld;
        Painter painter;
    };

    /// One step of the see-through pass: a batch, or else a sign.
    struct Layer {
        float distance;
        Batch batch;
        std::shared_ptr<const PaintedSign> sign;
    };

    SceneDrawing(const Camera& camera, float stepFraction, const SharedMesh& particleMesh, Fonts& fonts);

    void listPictures(std::vector<Picture>& pictures) const;

    std::vector<Batch> shadowCasters;
    std::vector<Batch> opaque;     ///< In no order.
    std::vector<Layer> seeThrough; ///< The far ones first.
    std::vector<Batch> additive;

private:
    void visit(const Node& node, const Mat4& parentToWorld);
    void addMesh(const SharedMesh& mesh, const Material& material, Mat4 toWorld, float distance);
    void addSparks(const Sparks& sparks, const Mat4& toWorld);
    void addSign(const Sign& sign, const Mat4& toWorld);
    void sortSeeThrough();
    float distanceTo(Vec3 point) const { return -(view_ * Vec4(point, 1)).z; }

    Mat4 view_;
    float stepFraction_;
    const SharedMesh& particleMesh_;
    Fonts& fonts_;
};

} // namespace brinkfall
