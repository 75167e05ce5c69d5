#include "engine/physics/disc_contacts.h"

#include <algorithm>

namespace brinkfall {
namespace {

using glm::cross;
using glm::dot;

// How squarely a cap faces the contact normal, as a cosine.
constexpr float square = 0.999f;
constexpr float nearlySquare = 0.9f;
constexpr float edgeOn = 0.2f;

/// Adds to `form` the quadratic form that agrees with the disc's extent at `direction` and nowhere lies below it.
void addExtentForm(const Disc& disc, Vec3 direction, glm::mat3& form) {
    constexpr float smallest = 0.002f;
    const float across = disc.radius / std::max(glm::length(cross(direction, disc.axis)), smallest);
    const float along = disc.halfThickness / std::max(std::abs(dot(direction, disc.axis)), smallest);
    form += glm::mat3(across) + glm::outerProduct(disc.axis * (along - across), disc.axis);
}

class DiscPair {
public:
    DiscPair(const Disc& a, const Disc& b, ContactPatch& patch)
        : a_(a), b_(b), offset_(b.centre - a.centre), size_(std::min(a.radius, b.radius)), patch_(patch) {}

    /// Tells whether the discs are within reach of each other.
    bool findAxis(float reach, Vec3& lastAxis) {
        normal_ = a_.capNormal(offset_);
        gap_ = gapAlong(normal_);
        const bool onCapOfB = tryAxis(b_.capNormal(offset_));
        if (gap_ > reach)
            return false;
        if (onCapOfB ? tipIsOverCap(a_, b_, normal_) : tipIsOverCap(b_, a_, -normal_))
            return true;
        if (dot(offset_, offset_) < 1e-8f)
            return true;
        if (dot(lastAxis, offset_) <= 0)
            lastAxis = glm::normalize(offset_);
        if (gapAlong(lastAxis) > reach)
            return false;
        lastAxis = refineAxis(lastAxis);
        tryAxis(lastAxis);
        return gap_ <= reach;
    }

    void findPoints() {
        patch_.normal = normal_;
        capA_ = {a_.capCentre(normal_), a_.capNormal(normal_), std::abs(dot(a_.axis, normal_))};
        capB_ = {b_.capCentre(-normal_), b_.capNormal(-normal_), std::abs(dot(b_.axis, normal_))};

        const bool capOnCap = capA_.facing > nearlySquare && capB_.facing > nearlySquare;
        if (capOnCap)
            addOverlapOfCaps();
        else if (capA_.facing > square)
            for (const float end : {-b_.halfThickness, b_.halfThickness})
                addPointOfB(b_.sideMiddle(-normal_) + b_.axis * end);
        else if (capB_.facing > square)
            for (const float end : {-a_.halfThickness, a_.halfThickness})
                addPointOfA(a_.sideMiddle(normal_) + a_.axis * end);

        const bool hasDeepestPoint = patch_.smallestGap() < gap_ + (capOnCap ? 0.05f : 0.01f) * size_;
        if (!hasDeepestPoint)
            addDeepestPoints();
    }

private:
    struct Cap {
        Vec3 centre;
        Vec3 normal;
        float facing;
    };

    float gapAlong(Vec3 axis) const { return dot(axis, offset_) - a_.extent(axis) - b_.extent(axis); }

    /// Takes an axis that is clearly better; near ties would make the normal flicker.
    bool tryAxis(Vec3 axis) {
        const float gap = gapAlong(axis);
        if (gap <= gap_ + 0.001f * size_)
            return false;
        normal_ = axis;
        gap_ = gap;
        return true;
    }

    /// When one disc's deepest point lies well inside the other's cap, no axis can beat that cap's normal.
    bool tipIsOverCap(const Disc& disc, const Disc& capped, Vec3 towardCap) const {
        const float fromAxis = glm::length(cross(disc.tip(towardCap) - capped.centre, towardCap));
        return fromAxis <= capped.radius + 3 * std::min(gap_, 0.f);
    }

    /// Looks for the axis along which the two extents are smallest for the distance between the centres. Each round
    /// stands a quadratic form in for the extents and jumps to that form's minimum, which never makes things worse.
    Vec3 refineAxis(Vec3 axis) const {
        for (int round = 0; round < 16; ++round) {
            glm::mat3 form(0);
            addExtentForm(a_, axis, form);
            addExtentForm(b_, axis, form);
            // The form's inverse times the offset, but for a factor.
            const Vec3 next = glm::normalize(cross(form[1], form[2]) * offset_.x + cross(form[2], form[0]) * offset_.y +
                                             cross(form[0], form[1]) * offset_.z);
            const Vec3 change = next - axis;
            axis = next;
            if (dot(change, change) < 1e-7f)
                break;
        }
        return axis;
    }

    // These slide a point along the normal into the plane of a cap.
    Vec3 ontoCapA(Vec3 p) const { return p + normal_ * (dot(capA_.centre - p, capA_.normal) / capA_.facing); }
    Vec3 ontoCapB(Vec3 p) const { return p - normal_ * (dot(capB_.centre - p, capB_.normal) / capB_.facing); }

    static bool isWithin(Vec3 point, const Cap& cap, float radius) {
        return dot(point - cap.centre, point - cap.centre) <= radius * radius * 1.002f;
    }

    static Vec3 pulledWithin(Vec3 point, const Cap& cap, float radius) {
        return cap.centre + (point - cap.centre) * (radius / std::max(glm::distance(point, cap.centre), radius));
    }

    // These add a point of one disc if it lies over the other's cap.
    void addPointOfA(Vec3 onA) {
        if (const Vec3 onB = ontoCapB(onA); isWithin(onB, capB_, b_.radius))
            patch_.add(onA, dot(onB - onA, normal_));
    }

    void addPointOfB(Vec3 onB) {
        if (const Vec3 onA = ontoCapA(onB); isWithin(onA, capA_, a_.radius))
            patch_.add(onA, dot(onB - onA, normal_));
    }

    /// Two caps overlap in a lens, which is held at its two corners and the middles of its two arcs.
    void addOverlapOfCaps() {
        Vec3 between = capB_.centre - capA_.centre;
        between -= normal_ * dot(between, normal_);
        const float distance = glm::length(between);
        const Vec3 towardB = distance > 0.001f * size_ ? between / distance : a_.spoke;
        const Vec3 sideways = cross(normal_, towardB);

        addCornersOfLens(distance, towardB, sideways);
        addPointOfA(capA_.centre + a_.outward(towardB) * a_.radius);
        addPointOfB(capB_.centre - b_.outward(towardB) * b_.radius);
        // A smaller cap can lie mostly or wholly on the larger. Then the rest of its own rim bounds the overlap.
        if (a_.radius != b_.radius)
            for (const Vec3 way : {sideways, -sideways, towardB}) {
                if (a_.radius < b_.radius)
                    addPointOfA(capA_.centre - a_.outward(way) * a_.radius);
                else
                    addPointOfB(capB_.centre + b_.outward(way) * b_.radius);
            }
        const bool isTilted = dot(capA_.normal, capB_.normal) > -0.99995f;
        if (isTilted) {
            addPointOfB(capB_.centre + b_.outward(-capA_.normal) * b_.radius);
            addPointOfA(capA_.centre + a_.outward(-capB_.normal) * a_.radius);
        }
    }

    /// The rims cross at the ends of a chord: midway between equal discs, and otherwise nearer the smaller one.
    void addCornersOfLens(float distance, Vec3 towardB, Vec3 sideways) {
        const Vec3 alongA = a_.outward(towardB);
        const float midway = distance / (dot(alongA, towardB) + dot(b_.outward(towardB), towardB));
        const float toChord = midway + (a_.radius * a_.radius - b_.radius * b_.radius) / std::max(4 * midway, 1e-6f);
        if (std::abs(toChord) >= a_.radius)
            return;
        const float halfChord = std::sqrt(a_.radius * a_.radius - toChord * toChord);
        for (const float end : {-halfChord, halfChord}) {
            const Vec3 corner = ontoCapA(capA_.centre + alongA * toChord + sideways * end);
            // The chord is only approximate for tilted caps, and may miss a much smaller one.
            if (const Vec3 onB = ontoCapB(corner); isWithin(onB, capB_, b_.radius + 0.05f * size_))
                patch_.add(corner, std::max(gap_, dot(onB - corner, normal_)));
        }
    }

    void addDeepestPoints() {
        const Segment sideA{a_.sideMiddle(normal_), a_.axis, a_.halfThickness};
        const Segment sideB{b_.sideMiddle(-normal_), b_.axis, b_.halfThickness};
        const bool areParallel = std::abs(dot(a_.axis, b_.axis)) > 0.97f;
        if (capA_.facing < edgeOn && capB_.facing < edgeOn && areParallel) {
            addEndsOfSharedLine(sideA, sideB);
        } else if (capA_.facing > square && capA_.facing > capB_.facing) {
            patch_.add(pulledWithin(ontoCapA(b_.tip(-normal_)), capA_, a_.radius), gap_);
        } else if (capB_.facing > square) {
            patch_.add(pulledWithin(ontoCapB(a_.tip(normal_)), capB_, b_.radius) - normal_ * gap_, gap_);
        } else {
            patch_.add(nearestPoint(sideA, sideB), gap_);
        }
    }

    /// Discs side by side touch along a line. Holding both its ends keeps one from climbing the other.
    void addEndsOfSharedLine(const Segment& sideA, const Segment& sideB) {
        const auto pointAt = [](const Segment& side, float along) {
            return side.middle + side.direction * std::clamp(along, -side.halfLength, side.halfLength);
        };
        const float middleOfB = dot(sideB.middle - sideA.middle, sideA.direction);
        for (const float end : {-sideB.halfLength, sideB.halfLength}) {
            const Vec3 onA = pointAt(sideA, middleOfB + end);
            const Vec3 onB = pointAt(sideB, dot(onA - sideB.middle, sideB.direction));
            patch_.add(onA, std::max(gap_, dot(onB - onA, normal_)));
        }
    }

    const Disc& a_;
    const Disc& b_;
    const Vec3 offset_;
    const float size_; ///< What tolerances are measured against.
    ContactPatch& patch_;
    Vec3 normal_;
    float gap_;
    Cap capA_;
    Cap capB_;
};

} // namespace

ContactPatch findContacts(const Disc& a, const Disc& b, float reach, Vec3& lastAxis) {
    ContactPatch patch;
    if (DiscPair pair(a, b, patch); pair.findAxis(reach, lastAxis)) {
        pair.findPoints();
        patch.thinOut(reach, std::min(a.radius, b.radius));
    }
    return patch;
}

} // namespace brinkfall
