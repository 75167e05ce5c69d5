#include "engine/physics/disc_contacts.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace brinkfall {
namespace {

using glm::cross;
using glm::dot;

Vec3 unitAxis(int axis) {
    Vec3 unit(0);
    unit[axis] = 1;
    return unit;
}

/// Works in the box's frame, where only the corner nearest the disc, and its three faces and edges, can be touched.
class DiscByBox {
public:
    DiscByBox(Vec3 halfSize, const Disc& disc, ContactPatch& patch) : halfSize_(halfSize), disc_(disc), patch_(patch) {
        for (int i = 0; i < 3; ++i)
            side_[i] = disc.centre[i] < 0 ? -1 : 1;
        corner_ = halfSize * side_;
    }

    /// Tells whether the disc is within reach of the box.
    bool findAxis(float reach) {
        bool overhangs[3];
        for (int face = 0; face < 3; ++face) {
            const Vec3 normal = unitAxis(face) * side_[face];
            const float height = std::abs(disc_.centre[face]) - halfSize_[face];
            const float extent = disc_.extent(normal);
            overhangs[face] = height + extent >= 0;
            if (height - extent > gap_) {
                gap_ = height - extent;
                normal_ = normal;
            }
        }
        for (int edge = 0; edge < 3 && gap_ <= reach; ++edge)
            if (overhangs[(edge + 1) % 3] && overhangs[(edge + 2) % 3])
                tryEdge(edge);
        return gap_ <= reach;
    }

    void findPoints() {
        patch_.normal = normal_;
        for (int i = 1; i < 3; ++i)
            if (std::abs(normal_[i]) > std::abs(normal_[face_]))
                face_ = i;

        const float facing = std::abs(dot(disc_.axis, normal_));
        if (facing > (edge_ ? 0.9995f : 0.9f))
            addCap(facing);
        else if (!edge_)
            for (const float end : {-disc_.halfThickness, disc_.halfThickness})
                addIfOverFace(disc_.sideMiddle(-normal_) + disc_.axis * end);

        const bool hasDeepestPoint = patch_.smallestGap() <= gap_ + 0.02f * disc_.radius;
        if (!hasDeepestPoint)
            patch_.add(deepestPoint(), gap_);
    }

private:
    /// An edge's normal lies on the quarter circle between those of its two faces. The best one points straight at the
    /// disc's tip; which side of it the tip lies on tells which half to search on in.
    void tryEdge(int edge) {
        const int i = (edge + 1) % 3;
        const int j = (edge + 2) % 3;
        Vec3 axis(0);
        float turn = 0.5f;
        for (float stride = 0.25f; stride > 0.0002f; stride /= 2) {
            axis[i] = side_[i] * (1 - turn);
            axis[j] = side_[j] * turn;
            const Vec3 toTip = (disc_.tip(-axis) - corner_) * side_;
            turn += toTip[j] * (1 - turn) > toTip[i] * turn ? stride : -stride;
        }
        axis = glm::normalize(axis);
        const float gap = dot(axis, disc_.centre - corner_) - disc_.extent(axis);
        if (gap > gap_ + 0.001f * disc_.radius) {
            gap_ = gap;
            normal_ = axis;
            edge_ = edge;
        }
    }

    /// A cap is held at four points of its rim, and where its rim crosses an edge of the face.
    void addCap(float facing) {
        const Vec3 cap = disc_.capCentre(-normal_);
        const Vec3 downhill = disc_.outward(-normal_);
        // A level cap has no downhill to speak of. Points that turn with the disc stay put from step to step.
        const bool isLevel = facing > 0.9998f;
        const Vec3 first = isLevel ? disc_.spoke : downhill;
        const Vec3 second = cross(disc_.axis, first);
        for (const Vec3 way : {first, -first, second, -second})
            addIfOverFace(cap + way * disc_.radius);
        if (isLevel && facing < 0.999995f)
            addIfOverFace(cap + downhill * disc_.radius);
        for (int edge = 0; edge < 3; ++edge)
            if (edge != face_)
                addChordAlong(edge, cap);
    }

    void addChordAlong(int edge, Vec3 cap) {
        const Vec3 acrossEdge = cross(unitAxis(edge), normal_);
        const Vec3 towardChord = disc_.outward(acrossEdge);
        const float toChord = dot(corner_ - cap, acrossEdge) / dot(towardChord, acrossEdge);
        if (!(std::abs(toChord) < disc_.radius))
            return;
        const float halfChord = std::sqrt(disc_.radius * disc_.radius - toChord * toChord);
        for (const float end : {-halfChord, halfChord})
            addIfOverFace(cap + towardChord * toChord + cross(disc_.axis, towardChord) * end);
    }

    void addIfOverFace(Vec3 onDisc) {
        const float gap = (onDisc[face_] - corner_[face_]) / normal_[face_];
        const Vec3 onBox = onDisc - normal_ * gap;
        for (int i = 0; i < 3; ++i)
            if (i != face_ && std::abs(onBox[i]) > halfSize_[i] + 0.001f * disc_.radius)
                return;
        patch_.add(onBox, std::max(gap, gap_));
    }

    Vec3 deepestPoint() const {
        if (edge_) {
            Vec3 middle = corner_;
            middle[*edge_] = 0;
            return nearestPoint({middle, unitAxis(*edge_), halfSize_[*edge_]},
                                {disc_.sideMiddle(-normal_), disc_.axis, disc_.halfThickness});
        }
        Vec3 point = glm::clamp(disc_.tip(-normal_), -halfSize_, halfSize_);
        point[face_] = corner_[face_];
        return point;
    }

    const Vec3 halfSize_;
    const Disc& disc_;
    ContactPatch& patch_;
    Vec3 side_; ///< The signs of the nearest corner.
    Vec3 corner_;
    Vec3 normal_{0, 1, 0};
    float gap_ = std::numeric_limits<float>::lowest();
    int face_ = 0;            ///< The axis of the face that is nearest to the normal.
    std::optional<int> edge_; ///< The axis along the edge that is touched, if it is not a face.
};

} // namespace

ContactPatch findContacts(const OrientedBox& box, const Disc& disc, float reach) {
    const Disc local{(disc.centre - box.centre) * box.axes, disc.axis * box.axes, disc.spoke * box.axes, disc.radius,
                     disc.halfThickness};
    ContactPatch patch;
    if (DiscByBox pair(box.halfSize, local, patch); pair.findAxis(reach)) {
        pair.findPoints();
        patch.thinOut(reach, disc.radius);
        patch.normal = box.axes * patch.normal;
        for (int i = 0; i < patch.count; ++i)
            patch.points[i].position = box.centre + box.axes * patch.points[i].position;
    }
    return patch;
}

} // namespace brinkfall
