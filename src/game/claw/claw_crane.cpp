/*
 * Builds the crane from generated meshes and poses it anew each frame. Outside code moves
 * `position`; advance lets the grip swing after it on a damped spring, then sets the bridge,
 * carriage, head, rope and fingers from the result. The finger clips write only spread_, which
 * advance turns into hinge angles. The light is laid separately and reads the swung grip, so it
 * belongs after advance in a frame.
 */
#include "game/claw/claw_crane.h"

#include "art/claw.h"
#include "engine/scene/shapes.h"
#include "game/claw/claw_layout.h"
#include "game/kit/theme.h"

namespace brinkfall {
namespace {

using namespace claw;

constexpr std::string_view openingClip = "abriendo";
constexpr std::string_view openClip = "abierta";
constexpr std::string_view closingClip = "cerrando";
constexpr std::string_view closedClip = "cerrada";

constexpr float openSpread = 33;
// Shapes the head's tip and places the rope's foot, so the two stay joined.
constexpr float headHeight = 1.42f; ///< From the grip up to the rope.

// With this damping the claw overshoots and swings about once a second, each swing roughly a fifth
// of the one before.
constexpr float swingStiffness = 38;
constexpr float swingDamping = 3.2f;
constexpr float calmSeconds = 0.1f;

constexpr Color lightColor = rgb(0xFFF0A0);

Vec2 ground(Vec3 point) {
    return {point.x, point.z};
}

// The direction must not have zero length, as normalizing it would give NaN.
Quat pointingUpAlong(Vec3 direction) {
    return Quat(Vec3(0, 1, 0), glm::normalize(direction));
}

/// Hangs from its hinge at the origin and curls in toward -x.
Mesh finger() {
    const std::vector<Vec3> curve{{0, 0, 0},          {0.2f, -0.1f, 0},   {0.34f, -0.3f, 0},  {0.38f, -0.54f, 0},
                                  {0.32f, -0.78f, 0}, {0.16f, -0.98f, 0}, {-0.04f, -1.06f, 0}};
    // The widening comes before the spheres are added, so they stay round. Two of them take their
    // place from the curve and follow it if it is reshaped.
    return tube(curve, 0.065f)
        .scale({1, 1, 1.5f})
        .add(sphere(0.1f, 8).tint(palette::gold))
        .add(sphere(0.095f, 8).tint(palette::gold).move(curve[2]))
        .add(sphere(0.085f, 8).tint(palette::coral).move(curve.back()));
}

} // namespace

// hanging_ reads position, which the class declares first and so initializes first. Starting level
// with it, the claw doesn't swing at the outset.
ClawCrane::ClawCrane(Node& root, const Lamps& lamps) : position(garraGOSpawn), hanging_(ground(position)) {
    addGantry(root);
    addHead(root, lamps);
    addLight(root);
}

void ClawCrane::addGantry(Node& root) {
    Mesh rails;
    for (const float x : {caseMin.x + 0.12f, caseMax.x - 0.12f})
        rails.add(tube({{x, gantryY, caseMin.z}, {x, gantryY, caseMax.z}}, 0.06f));
    root.add(share(rails), materials::chrome);

    Mesh bridge;
    // The end blocks mirror about x = 0, so they meet both rails only while the case is centred
    // there.
    for (const float side : {-1.f, 1.f}) {
        bridge.add(tube({{caseMin.x, 0, side * 0.16f}, {caseMax.x, 0, side * 0.16f}}, 0.045f));
        bridge.add(
            roundedBox({0.26f, 0.24f, 0.6f}, 0.06f).tint(palette::gold).move({side * (caseMax.x - 0.13f), 0, 0}));
    }
    bridge_ = &root.add(share(bridge), materials::chrome, Vec3(0, gantryY, 0));
    carriage_ = &bridge_->add(share(roundedBox({0.8f, 0.32f, 0.62f}, 0.1f)
                                        .tint(palette::coral)
                                        .add(cylinder(0.16f, 0.14f, 12).tint(palette::gold).move({0, -0.2f, 0}))),
                              materials::painted);

    // poseRope stretches each link by the distance between its joints. The extra 0.04 makes
    // neighbours overlap, which hides gaps at the bends.
    const SharedMesh link = share(cylinder(0.04f, 1.04f, 6));
    for (Node*& node : links_)
        node = &root.add(link, materials::brass);
}

// The head's origin is the grip, so the heights here are measured from between the fingers.
void ClawCrane::addHead(Node& root, const Lamps& lamps) {
    head_ = &root.add();
    head_->add(share(lathe({{0, 0.7f}, {0.24f, 0.72f}, {0.3f, 0.84f}, {0.33f, 0.86f}, {0.33f, 0.94f}, {0, 0.94f}}, 16)
                         .add(lathe({{0.14f, 1.24f}, {0.1f, 1.36f}, {0, headHeight + 0.03f}}, 10))),
               materials::brass);
    head_->add(share(lathe({{0.3f, 0.94f}, {0.3f, 1.06f}, {0.24f, 1.19f}, {0.12f, 1.27f}}, 16)),
               Material{.color = palette::coral, .glow = 0.3f});
    head_->add(share(sphere(0.13f, 8)), materials::neon(lightColor), Vec3(0, 0.68f, 0));
    lamps.addGlow(*head_, {0, 0.55f, 0.1f}, 1.1f, withAlpha(lightColor, 0.6f));

    const SharedMesh shape = share(finger());
    // The arms face 90, 210 and 330 degrees. Each hinge is a child of its arm, so advance can
    // overwrite its tilt without losing that heading. A tip is about 0.18 from the axis when shut
    // and 0.76 at 33 degrees.
    for (float turn = 90; Node * &hinge : fingers_) {
        Node& arm = head_->add();
        arm.rotation = fromEuler({0, turn, 0});
        hinge = &arm.add(shape, materials::chrome, Vec3(0.22f, 0.78f, 0));
        turn += 120;
    }

    Animation& clips = head_->animation;
    clips.add(closedClip, Clip(0.1f).track(spread_, {{0, 0}}));
    clips.add(openClip, Clip(0.1f).track(spread_, {{0, openSpread}}));
    clips.add(openingClip, Clip(0.5f).track(spread_, {{0, 0}, {0.5f, openSpread, Ease::OutBack}}));
    // Starts from fully open, so playing it on shut fingers would make them jump. Its 0.85 seconds
    // match closingSeconds in claw_drop.cpp, after which the grab is tried; change both together.
    clips.add(closingClip,
              Clip(0.85f).track(spread_, {{0, openSpread}, {0.2f, openSpread + 5}, {0.85f, 0, Ease::InQuad}}));
}

void ClawCrane::addLight(Node& root) {
    const Material light = materials::unlit({}, Blend::Additive);
    beam_ = &root.add(share(lathe({{0.42f, 0}, {0.1f, 1}}, 14)
                                .shade(Vec3(0), withAlpha(lightColor, 0.12f), {0, 1, 0}, withAlpha(lightColor, 0.4f))),
                      light);
    spot_ = &root.add(share(quad({1.3f, 1.3f}).turn({-90, 0, 0})), materials::unlit(art::claw::aim, Blend::Alpha));
    // At 60 degrees a second for 6 seconds it makes one full turn, so the loop has no jump.
    spot_->animation.addOnShow("turn", Clip(6).looping().drive([this](float time) {
        spot_->rotation = fromEuler({0, 60 * time, 0});
    }));
}

void ClawCrane::open() {
    head_->animation.play(openingClip);
    head_->animation.queue(openClip);
}

void ClawCrane::close() {
    head_->animation.play(closingClip);
    head_->animation.queue(closedClip);
}

void ClawCrane::snapShut() {
    head_->animation.play(closedClip);
}

// The grip isn't moved to rest: an offset that remains starts to swing again once calmLeft_ runs
// out.
void ClawCrane::calm() {
    swingSpeed_ = Vec2(0);
    calmLeft_ = calmSeconds;
}

void ClawCrane::advance(float seconds) {
    // Goes first, because grip() and the rope's bow below read what it updates.
    swing(seconds);
    bridge_->position.z = position.z;
    carriage_->position.x = position.x;

    const Vec3 top{position.x, gantryY, position.z};
    head_->position = grip();
    head_->rotation = pointingUpAlong(top - grip());
    poseRope(top, grip() + head_->rotation * Vec3(0, headHeight, 0));
    for (Node* hinge : fingers_)
        hinge->rotation = fromEuler({0, 0, spread_});
}

void ClawCrane::swing(float seconds) {
    const Vec2 rest = ground(position);
    calmLeft_ -= seconds;
    if (calmLeft_ <= 0) {
        // The speed is updated before the grip moves by it. At 60 frames a second, an offset of
        // 0.3 from rest adds 0.19 to the speed and moves the grip by about 0.003.
        swingSpeed_ += ((rest - hanging_) * swingStiffness - swingSpeed_ * swingDamping) * seconds;
        hanging_ += swingSpeed_ * seconds;
    }
    // Also runs while calmed, so a jump of `position` pulls the grip along. At twice widestSwing
    // the mix is a half, which puts it right on the limit.
    if (const float out = glm::distance(hanging_, rest); out > widestSwing)
        hanging_ = glm::mix(rest, hanging_, widestSwing / out);
}

void ClawCrane::poseRope(Vec3 top, Vec3 foot) {
    // The rope's middle trails behind the swing, the more so the longer it is.
    const Vec3 bow = Vec3(swingSpeed_.x, 0, swingSpeed_.y) * (-0.03f * (top.y - foot.y));
    // Eight links have nine joints. The sine is zero at joints 0 and 8, which keeps the rope on
    // the carriage and the head, and one at joint 4, where the bow is full.
    const auto pointAt = [&](size_t joint) {
        const float along = float(joint) / float(links_.size());
        return glm::mix(top, foot, along) + bow * std::sin(pi * along);
    };
    for (size_t i = 0; i < links_.size(); ++i) {
        const Vec3 upper = pointAt(i);
        const Vec3 lower = pointAt(i + 1);
        links_[i]->position = (upper + lower) / 2.f;
        links_[i]->rotation = pointingUpAlong(upper - lower);
        links_[i]->scale.y = glm::distance(upper, lower);
    }
}

void ClawCrane::shineOn(float surfaceY, Vec3 eye) {
    constexpr float lampHeight = 0.65f;
    constexpr float nearestSpot = 0.7f;
    const Vec3 target{hanging_.x, surfaceY, hanging_.y};
    const float gap = position.y - surfaceY;
    beam_->active = spot_->active = true;
    beam_->position = target;
    // The mesh is one unit tall with its foot at the origin, so this scale takes it from the
    // surface up to the lamp in the head.
    beam_->scale.y = gap + lampHeight;
    // Drawn nearer along the line of sight, where it looks the same but no piece cuts into it.
    spot_->position = target + glm::normalize(eye - target) * 1.2f;
    // Fades the spot as the claw nears the surface: full from a gap of 1.7, half at 1.2, gone at
    // 0.7.
    spot_->material.color.a = std::clamp(gap - nearestSpot, 0.f, 1.f);
}

void ClawCrane::switchLightOff() {
    beam_->active = spot_->active = false;
}

} // namespace brinkfall
