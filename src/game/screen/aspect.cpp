#include "game/screen/aspect.h"

#include "game/state/services.h"

#include <algorithm>
#include <array>

namespace brinkfall {
namespace {

constexpr float tallAbove = 1.78f;
constexpr float wideUpTo = 1.35f;

struct Lenses {
    float tall;
    float usual;
    float wide;
};

/// By `CameraRole`.
constexpr std::array<Lenses, 4> lensesByRole{{{51, 50, 49}, {53, 48, 44}, {49, 48, 47}, {72, 67, 63}}};
/// By `CameraRole`: how much larger a screen taller than 9:16 may show the scene, which is as far as its width allows.
/// The plinko board is narrower than the screen, and would otherwise stand in a band of sky over a long bare stand.
constexpr std::array<float, 4> closestOnTall{1, 1, 1.2f, 1};

float ratioOf(Vec2 size) {
    return size.y / size.x;
}

} // namespace

float lensFor(CameraRole role, float ratio) {
    const Lenses& lenses = lensesByRole[size_t(role)];
    return ratio > tallAbove ? lenses.tall : ratio > wideUpTo ? lenses.usual : lenses.wide;
}

float lensChange(CameraRole role, float ratio) {
    // A camera already shows more above and below the design frame on a taller screen, so the taller lens would only
    // shrink the picture there.
    const float designRatio = ratioOf(Canvas::designSize);
    if (ratio > designRatio)
        return 1 / std::min(ratio / designRatio, closestOnTall[size_t(role)]);
    return lensFor(role, ratio) / lensFor(role, designRatio);
}

void DetectaAspecto(Camera& camera, CameraRole tipo) {
    const float designed = camera.fieldOfView;
    // A window, unlike a phone, changes its shape during play.
    stage().eachFrame([&camera, tipo, designed](float) {
        camera.fieldOfView = designed * lensChange(tipo, ratioOf(stage().canvas.size));
    });
}

} // namespace brinkfall
