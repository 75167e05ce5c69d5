#include "game/screen/aspect.h"

#include "game/state/services.h"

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

float ratioOf(Vec2 size) {
    return size.y / size.x;
}

} // namespace

float lensFor(CameraRole role, float ratio) {
    const Lenses& lenses = lensesByRole[size_t(role)];
    return ratio > tallAbove ? lenses.tall : ratio > wideUpTo ? lenses.usual : lenses.wide;
}

void DetectaAspecto(Camera& camera, CameraRole tipo) {
    const float designed = camera.fieldOfView;
    // A window, unlike a phone, changes its shape during play.
    stage().eachFrame([&camera, tipo, designed](float) {
        const float change = lensFor(tipo, ratioOf(stage().canvas.size)) / lensFor(tipo, ratioOf(Canvas::designSize));
        camera.fieldOfView = designed * change;
    });
}

} // namespace brinkfall
