/*
 * Builds a wheel from its look and rows, and turns it. One angle moves the whole: while spinning,
 * clips change `speed_` and `turn` adds it up each frame; while landing, the clip writes the angle
 * itself. `turn` then poses the rotor and the pointer from that angle in both cases. The prizes
 * ride on the rotor, while the stop marker and the winner's light hang on the head and stay
 * upright.
 */
#include "game/wheels/wheel_model.h"

#include "engine/scene/hit_box.h"
#include "engine/scene/sign.h"
#include "engine/scene/sparks.h"
#include "game/kit/kit.h"
#include "game/screen/aspect.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr std::string_view introClip = "inicio";
constexpr std::string_view spinUpClip = "ruleta_swipe_spinstart";
constexpr std::string_view spinLoopClip = "spin_loop";

/// At the wheel's distance from the camera, one unit covers this many canvas pixels.
constexpr float pixelsToAUnit = 200;
constexpr float prizeRadius = 1.48f;

ParticleStyle winnerSparks() {
    return {.pictures = {art::kit::sparkle},
            .colors = {palette::bulb, palette::gold, white},
            .burst = 26,
            .lifetime = 1.3f,
            .size = 0.34f,
            .velocity = {0, 1.6f, 0},
            .scatter = {3.4f, 2.6f, 0},
            .gravity = {0, -4, 0},
            .spin = 200};
}

} // namespace

WheelModel::WheelModel(Scene& scene, const WheelLook& look, const WheelRows& rows)
    : camera(stage().addCamera(scene)), paintedLabels(look.paintedLabels), root_(scene.root.add(Vec3(look.x, 0, 0))),
      body_(addWheelBody(root_, look)) {
    camera.name = look.view;
    camera.position = {look.x, 1.3f, 17.9f};
    camera.target = {look.x, 0.02f, 0};
    camera.fieldOfView = 30;
    DetectaAspecto(camera, CameraRole::spinner);

    spinnerHit = &root_.add<HitBox>("wheel", Vec3(0), Vec3(12, 16, 0.4f));
    botonSpin = &body_.hub;
    addPrizes(rows);
    addStopMarker();
    addWinnerLight();
    addClips();
    body_.pointer.onFrame = [this](float seconds) { turn(seconds); };
    // A wheel that is out of the picture costs nothing.
    root_.onFrame = [this](float) {
        // The comparison is strict: the pro wheel stands at 7, so from a camera at 0 the distance
        // equals the spacing and its body is switched off. `root_` itself stays active to make
        // this test each frame.
        body_.root.active = std::abs(stage().activeCamera()->position.x - root_.position.x) < wheelSpacing;
    };
}

void WheelModel::addPrizes(const WheelRows& rows) {
    Sign& sign = body_.rotor.add<Sign>(Vec3(0, 0, 0.02f), pixelsToAUnit);
    for (const WheelRow& row : rows) {
        // A spoke has no size and sits on the hub, so turning it carries its picture and label
        // round to their segment.
        Widget& spoke = sign.face.add(Place::centre(0, 0, 0, 0));
        // Segments are placed by row id and not by position in the table.
        spoke.rotation = float(row.id) * segmentDegrees;
        spoke.add<Image>(Place::centre(0, -prizeRadius * pixelsToAUnit, 146, 146),
                         prizePicture(row.prize, row.experiencia));
        textosSpinner[row.id] =
            &spoke.add<Label>(Place::centre(0, -180, 124, 84), withThousands(row.experiencia), type::number.sized(72));
        // Canvas angles run clockwise and scene angles the other way, hence the minus. The marker
        // turns with the rotor and so gives the segment's true place at any moment.
        premioPosicion[row.id] = &body_.rotor.add(fromEuler({0, 0, -spoke.rotation}) * Vec3(0, prizeRadius, 0));
    }
}

void WheelModel::addStopMarker() {
    Sign& marker = body_.head.add<Sign>(Vec3(0, 0, 0.45f), pixelsToAUnit);
    marker.active = false;
    Image& dashes = marker.face.add<Image>(Place::centre(0, 0, 240, 240), art::wheels::stop_ring);
    playOnShow(dashes, spin(dashes, 5));
    Image& button = marker.face.add<Image>(Place::centre(0, 0, 184, 184), skin::round(Hue::Coral));
    button.add<Label>(Place::fill(18, 0, 18, 8), "STOP", type::button.sized(52));
    playOnShow(button, pulse(button, 1.08f, 0.7f));
    lineaSegmentadaBoton = &marker;
}

// A wheel always comes to rest with the winner straight up, so this does not turn with it.
void WheelModel::addWinnerLight() {
    Sign& sign = body_.head.add<Sign>(Vec3(0, 0, 0.08f), pixelsToAUnit);
    // Hidden until a landing ends; switching it on is what starts the fade and the sparks.
    sign.active = false;
    const float side = 2 * wheelFaceRadius * pixelsToAUnit;
    Image& light = sign.face.add<Image>(Place::centre(0, 0, side, side), art::wheels::winner);
    Sparks& sparks = sign.add<Sparks>(winnerSparks(), Vec3(0, wheelFaceRadius, 0.6f));
    sign.animation.addOnShow(
        "winner", Clip(0.3f).track(light.alpha, {{0, 0}, {0.3f, 1}}).at(0, [&sparks] { sparks.particles.play(); }));
    winner_ = &sign;
}

void WheelModel::addClips() {
    // Moves the head, which leaves the rotor's angle alone: the wheel swings without changing its
    // segment.
    body_.head.animation.add(
        introClip, Clip(0.9f)
                       .track(body_.head.scale, {{0, Vec3(1)}, {0.15f, Vec3(1.06f)}, {0.9f, Vec3(1), Ease::OutElastic}})
                       .track(body_.head.rotation,
                              {{0, noRotation}, {0.15f, fromEuler({0, -16, 0})}, {0.9f, noRotation, Ease::OutBack}}));
    body_.hub.animation.add("press",
                            Clip(0.4f).track(body_.hub.scale, {{0, Vec3(0.75f)}, {0.4f, Vec3(1), Ease::OutBack}}));
    // The swipe itself gives the first shove.
    body_.rotor.animation.add(spinUpClip, Clip(spinUpSeconds)
                                              .track(speed_, {{0, 0},
                                                              {0.12f, 0.4f * wheelTopSpeed, Ease::OutQuad},
                                                              {spinUpSeconds, wheelTopSpeed, Ease::Linear}}));
    // A single key, looped, holds the top speed for as long as no other clip takes over.
    body_.rotor.animation.add(spinLoopClip, Clip(1).track(speed_, {{0, wheelTopSpeed}}).looping());
}

void WheelModel::playIntro() {
    clearWinner();
    body_.head.animation.play(introClip);
}

void WheelModel::spinUp() {
    body_.rotor.animation.play(spinUpClip);
    // Queued, so the loop begins when the spin-up has reached the speed that it holds.
    body_.rotor.animation.queue(spinLoopClip);
}

void WheelModel::land(int segment, std::string_view clip, float seconds) {
    clearWinner();
    // `turn` goes on running during the landing; any speed left over would push the angle past
    // what the clip sets.
    speed_ = 0;
    // Worked out from the angle at this moment, so the slowing starts where the wheel is and does
    // not jump.
    const Landing landing(angle_, segment, seconds);
    // The clip is made anew for each stop, as the path depends on the starting angle, the segment
    // and the seconds. The light comes on at its very end.
    body_.rotor.animation.add(
        clip, Clip(seconds).drive([this, landing](float time) { angle_ = landing.angleAt(time); }).at(seconds, [this] {
            winner_->active = true;
        }));
    body_.rotor.animation.play(clip);
}

void WheelModel::turn(float seconds) {
    // Keeps the angle from 0 up to 360: 355 plus a step of 10 becomes 5.
    angle_ = glm::mod(angle_ + speed_ * seconds, 360.f);
    body_.rotor.rotation = fromEuler({0, 0, -angle_});
    // Comes after the new angle is set, so the pointer bends for the position shown in this frame.
    body_.pointer.rotation = fromEuler({0, 0, flapper_.bendAt(angle_, seconds)});
}

bool WheelModel::isOnWheel(Vec3 point) const {
    constexpr float fingerRoom = 0.25f;
    // Depth is ignored and the finger room widens the rim, so a touch just outside the wheel still
    // counts.
    return glm::distance(Vec2(point), Vec2(root_.position)) <= wheelRadius + fingerRoom;
}

} // namespace brinkfall
