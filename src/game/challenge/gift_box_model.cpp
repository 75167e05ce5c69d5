/*
 * Builds the gift box from generated meshes and moves it with four clips on one root animation:
 * hidden, falling, waiting and opening. prepare() dresses the box for the day, sets the cards'
 * amounts and places, and plays the hidden pose; drop() and open() start the later clips. The
 * clips write to the same body node, so they are shaped to meet in one pose: height 0, the resting
 * turn and full scale. Walls and cards have to exist before the opening clip is made, because it
 * takes one track or driver for each.
 */
#include "game/challenge/gift_box_model.h"

#include "engine/scene/shapes.h"
#include "engine/scene/sign.h"
#include "engine/scene/sparks.h"
#include "game/challenge/wrappings.h"
#include "game/kit/kit.h"
#include "game/kit/piece_pictures.h"
#include "game/kit/scenery.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr std::string_view hiddenClip = "ini";
constexpr std::string_view fallClip = "cae";
constexpr std::string_view waitClip = "stand";
constexpr std::string_view openClip = "abre";

constexpr float width = 1.7f;
constexpr float height = 1.35f;
// 1.9 against the box's 1.7, so the lid overhangs by 0.1 on each side.
constexpr float lidWidth = width + 0.2f;
constexpr float lidHeight = 0.38f;
constexpr float ribbonWidth = 0.32f;
constexpr float inkLine = 0.022f;
// In degrees about the upright axis. The fall ends at this turn, and the sway and the rattle swing
// around it, so the clips join without a jump.
constexpr float restingTurn = 28;
constexpr float dropHeight = 9;
// A card is 240 / 238 + 0.04, about 1.05 wide, which leaves a gap of 0.02 between neighbours.
constexpr float cardPitch = 1.07f;
constexpr float cardsHeight = 2.75f;

/// The scale of a box that is pressed down to this share of its height.
Vec3 squashed(float share) {
    // Keeps the volume: height times spread squared stays 1. Pressed to 0.7, the box grows to
    // about 1.2 times its width.
    const float spread = 1 / std::sqrt(share);
    return {spread, share, spread};
}

Mesh inkAround(Vec2 size) {
    return tube(atDepth(roundedRectangle(size, 0.02f, 1), 0), inkLine, 5, true);
}

/// The same side on all four.
Mesh allRound(const Mesh& side) {
    // The copies turn about the origin, so the side must already stand at its distance from the
    // axis.
    Mesh all;
    for (const float degrees : {0.f, 90.f, 180.f, 270.f})
        all.add(Mesh(side).turn({0, degrees, 0}));
    return all;
}

// One petal starts and ends in the knot: x runs from 0 to 1 and back, while y is positive on the
// way out and negative on the way back, which parts the two strands. At a quarter of the sweep the
// point is (0.71, 0.17), at three quarters (0.71, -0.17).
Mesh bow() {
    constexpr int steps = 14;
    std::vector<Vec3> petal;
    for (int i = 0; i <= steps; ++i) {
        const float angle = pi * float(i) / steps;
        petal.emplace_back(std::sin(angle), 0.24f * std::sin(2 * angle) * std::sin(angle), 0);
    }
    const Mesh loop = tube(petal, 0.06f, 6).scale({1, 1, 2.8f}).shade(Vec3(0), rgb(0xC09070), {0.7f, 0, 0}, white);
    Mesh knot = sphere(0.17f).move({0, 0.16f, 0});
    // The lower ring of four loops is turned by 45 degrees, so it shows in the gaps of the
    // steeper, smaller ring added next.
    knot.add(allRound(Mesh(loop).scale(Vec3(0.82f)).turn({0, 0, 20})).turn({0, 45, 0}));
    return knot.add(allRound(Mesh(loop).scale(Vec3(0.7f)).turn({0, 0, 52})));
}

void addHoard(Node& parent) {
    constexpr int stacks = 13;
    constexpr float thickness = 0.1f;
    // One side mesh and one face mesh are shared by all the coins.
    const SharedMesh side = share(lathe({{0.2f, 0}, {0.24f, 0.03f}, {0.24f, 0.07f}, {0.22f, thickness}}, 12)
                                      .shade(Vec3(0), rgb(0x905020), {0, 0.06f, 0}, white));
    const SharedMesh face = share(disc(0.235f, 12).turn({-90, 0, 0}));
    // The radius grows with the square root of the index, which spreads the stacks evenly. The
    // last centre lies at 0.57 and its coins reach 0.81, just inside the wall at 0.85.
    for (int stack = 0; stack < stacks; ++stack) {
        // A sunflower's spiral, highest in the middle.
        Vec3 at = fromEuler({0, 137.5f * float(stack), 0}) * Vec3(0.165f * std::sqrt(float(stack)), 0.05f, 0);
        // Two stacks have 8 coins, the next two 7, and so on down to 2 in the last. The height is
        // carried out of the loop, so the face lies on the topmost coin; those below need none.
        for (int coin = 0; coin < 8 - stack / 2; ++coin, at.y += thickness)
            parent.add(side, Material{.color = palette::gold, .finish = Finish::Metal}, at);
        parent.add(face, materials::unlit(art::icons::counter), at);
    }
}

/// The kit's particles are measured in canvas pixels with y down.
ParticleStyle inWorld(ParticleStyle style) {
    // 220 canvas pixels make one world unit. Velocity and gravity also change sign, because down
    // is positive on the canvas and negative in the world.
    constexpr float unit = 1.f / 220;
    style.size *= unit;
    style.scatter *= unit;
    style.velocity *= -unit;
    style.gravity *= -unit;
    return style;
}

PrizeCard addPrizeCard(Node& parent, Picture picture, std::string_view one, std::string_view many, Hue hue) {
    constexpr Vec2 size{240, 340};
    constexpr float pixelsPerUnit = 238;
    Node& root = parent.add();
    root.add(share(extrusion(roundedRectangle(size / pixelsPerUnit + 0.04f, 0.14f), 0.06f)),
             Material{.color = palette::gold, .glow = 0.5f});
    Widget& face = root.add<Sign>(Vec3(0, 0, 0.04f), pixelsPerUnit).face;
    face.add<Image>(Place::centre(0, 0, size.x - 8, size.y - 8), skin::tile(hue));
    face.add<Image>(Place::centre(0, -68, 170, 170), picture);
    Label& name = face.add<Label>(Place::centre(0, 126, 210, 44), std::string(many), type::label.sized(36));
    std::array<Widget*, 3> frames{};
    // The three frames share one centre and are 110, 150 and 190 wide; setX() leaves one of them
    // on.
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = &face.add<Image>(Place::centre(0, 60, 110 + 40 * float(i), 72), skin::pill(72));
    // The card keeps views of both nouns, not copies, so the caller's text must outlive it; the
    // constructor passes literals.
    return {root, face.add<Label>(Place::centre(0, 60, 160, 64), "", type::prize.sized(58)), name, one, many, frames};
}

/// `time` runs from the moment that the card leaves the box.
void fly(const PrizeCard& card, float time) {
    constexpr float seconds = 0.55f;
    // The clamp holds the card in the box before its time and at rest after it, so the clip can
    // call this at any moment.
    const float progress = glm::clamp(time / seconds, 0.f, 1.f);
    const float eased = ease(Ease::OutBack, progress);
    card.root.position = blend(Vec3(0, 0.7f, 0), card.rest, eased);
    // OutBack runs past 1 before it settles, so the card briefly overshoots its place and size.
    // The floor keeps the scale from reaching zero, where its transform could not be inverted.
    card.root.scale = Vec3(std::max(eased, 0.001f));
    // The full turn ends facing the front again. The roll fans the cards out: at x = 1.605 it is
    // about -4 degrees, at the centre none.
    card.root.rotation = fromEuler({-12, 360 * ease(Ease::OutCubic, progress), -2.5f * card.rest.x});
}

} // namespace

void PrizeCard::setX(int amount) const {
    text.text = withThousands(amount);
    name.text = nounFor(amount, one, many);
    // 9 takes the first frame, 10 the second and 100 the third; longer amounts stay in the third.
    const size_t fitting = amount < 10 ? 0 : amount < 100 ? 1 : 2;
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i]->active = i == fitting;
}

GiftBoxModel::GiftBoxModel(Node& parent) : root_(parent.add()), body_(root_.add()), lid_(body_.add()) {
    body_.add(share(box({width, 0.08f, width})), Material{.color = palette::plum}, Vec3(0, 0.04f, 0));
    for (const float degrees : {0.f, 90.f, 180.f, 270.f})
        addWall(degrees);
    addLid();
    addHoard(body_);

    // The order matters: prepare() matches amounts to cards by index and hides the last one when
    // there are no hammers, the opening times go by index, and the coin flight starts from the
    // front card.
    premios.push_back(addPrizeCard(root_, art::icons::counter_pile, "Counter", "Counters", Hue::Coral));
    premios.push_back(
        addPrizeCard(root_, specialCounterPicture(SpecialCounterKind::MysteryBox), "Special", "Specials", Hue::Teal));
    premios.push_back(addPrizeCard(root_, charmPicture(1, CharmColor::Pink), "Charm", "Charms", Hue::Blue));
    premios.push_back(addPrizeCard(root_, art::icons::hammer_gold, "Hammer", "Hammers", Hue::Purple));

    // Made after the walls and cards, since opening() loops over both lists.
    const Clip fall = falling();
    const Clip opens = opening();
    // The opening's first frame puts the lid on, raises the walls and tucks the cards away. The
    // fall's first frame must come second: both set the body's height, and the other way round the
    // box would stand on the podium instead of hanging at 9.
    root_.animation.add(hiddenClip, Clip(0.1f).drive([fall, opens](float) {
        opens.show(0);
        fall.show(0);
    }));
    root_.animation.add(fallClip, fall);
    root_.animation.add(waitClip, waiting());
    root_.animation.add(openClip, opens);
}

// dayIndex must be a valid index into texturas_dias. Calling this again wraps the same box anew.
void GiftBoxModel::prepare(const DayPrizes& prizes, int dayIndex) {
    for (Node* paper : meshRegalo_)
        paper->material.picture = texturas_dias[dayIndex].paper;
    for (Node* ribbon : ribbons_)
        ribbon->material.color = texturas_dias[dayIndex].ribbon;

    const std::array amounts{prizes.counters, prizes.specialCounters, prizes.charms, prizes.hammers};
    const bool withHammers = prizes.hammers > 0;
    premios.back().root.active = withHammers;
    for (size_t i = 0; i < premios.size(); ++i) {
        // Centres the row on 0. Three cards stand at -1.07, 0 and 1.07; four at -1.605, -0.535,
        // 0.535 and 1.605.
        const float x = (float(i) - (withHammers ? 1.5f : 1)) * cardPitch;
        // A shallow arc: 2.75 high in the middle, about 2.57 at x = 1.605.
        premios[i].rest = {x, cardsHeight - 0.07f * x * x, 0.2f};
        premios[i].setX(amounts[i]);
    }
    root_.animation.play(hiddenClip);
}

// The waiting clip loops until open() replaces it.
void GiftBoxModel::drop() {
    root_.animation.play(fallClip);
    root_.animation.queue(waitClip);
}

void GiftBoxModel::open() {
    root_.animation.play(openClip);
}

// Remembers the node, because its picture is set by prepare(). Shades and tints belong to the mesh
// and so last through a change of paper.
void GiftBoxModel::addPaper(Node& parent, Mesh mesh) {
    meshRegalo_.push_back(&parent.add(share(std::move(mesh)), Material{.glow = 0.15f, .castsShadow = true}));
}

void GiftBoxModel::addRibbon(Node& parent, Mesh mesh) {
    ribbons_.push_back(&parent.add(share(std::move(mesh)), Material{.glow = 0.25f, .castsShadow = true}));
}

// The outer node turns the wall to its side of the box, and the hinge inside it sits on the bottom
// edge. Every wall can then fall outwards by the same rotation about its own x axis.
void GiftBoxModel::addWall(float degrees) {
    Node& side = body_.add();
    side.rotation = fromEuler({0, degrees, 0});
    Node& hinge = side.add(Vec3(0, 0.04f, width / 2));
    hinges_.push_back(&hinge);

    constexpr Vec2 size{width, height};
    const Vec3 middle{0, height / 2, 0};
    // The picture is mapped to 1 by 0.79, the wall's own proportions, so the pattern isn't
    // stretched.
    const Mesh paper = quad(size).mapInto({{0, 0}, {1, height / width}}).move(middle);
    addPaper(hinge, Mesh(paper).shade({0, height - 0.55f, 0}, white, {0, height, 0}, rgb(0xC0A8D0)));
    // The inner face is a second, darker sheet turned round, which comes into view when the walls
    // fall.
    addPaper(hinge, Mesh(paper).turn({0, 180, 0}).tint(rgb(0xC8B8DC)));
    addRibbon(hinge, box({ribbonWidth, height, 0.03f}).move(middle + Vec3(0, 0, 0.02f)));
    hinge.add(share(inkAround(size).add(inkAround({ribbonWidth, height}).move({0, 0, 0.02f}))), materials::ink, middle);
}

void GiftBoxModel::addLid() {
    const Vec3 front{0, 0, lidWidth / 2};
    const Vec3 top{0, lidHeight / 2, 0};
    const Mesh rim = quad({lidWidth, lidHeight}).mapInto({{0, 0}, {1, lidHeight / lidWidth}}).move(front);
    const Mesh sheet = quad(Vec2(lidWidth)).turn({-90, 0, 0}).move(top);
    // The second sheet is turned about the lid's centre after it was moved to the top, so it ends
    // up at the lower edge, facing down. It closes the lid from below for when it is tossed.
    addPaper(lid_, allRound(rim).add(sheet).add(Mesh(sheet).turn({180, 0, 0}).tint(palette::plum)));
    lid_.add(share(allRound(inkAround({lidWidth, lidHeight}).move(front))), materials::ink);

    // Slightly taller and longer than the lid, so the band stands out of the paper on all sides.
    const Mesh band = box({ribbonWidth, lidHeight + 0.05f, lidWidth + 0.07f});
    addRibbon(lid_, bow().move(top).add(band).add(Mesh(band).turn({0, 90, 0})));
}

// Lands at 0.34 s, stretched to 1.15, is pressed to 0.7 by 0.42 and springs back by the end. The
// body's origin is at its base, so the squash keeps it on the ground.
Clip GiftBoxModel::falling() {
    constexpr float landsAt = 0.34f;
    return Clip(fallSeconds)
        .track(body_.position.y, {{0, dropHeight}, {landsAt, 0, Ease::InQuad}})
        .track(body_.rotation, {{0, fromEuler({0, restingTurn - 110, 0})}, {landsAt, fromEuler({0, restingTurn, 0})}})
        .track(body_.scale, {{landsAt - 0.02f, squashed(1.15f)},
                             {landsAt + 0.08f, squashed(0.7f), Ease::OutQuad},
                             {fallSeconds, squashed(1), Ease::OutBack}});
}

// The sway makes one whole sine turn per period, and height and scale end as they began, so the
// loop has no seam. The box crouches until 0.85, hops 0.22 high and is down again at 1.25.
Clip GiftBoxModel::waiting() {
    constexpr float period = 1.8f;
    return Clip(period)
        .looping()
        .drive([this](float time) {
            body_.rotation = fromEuler({0, restingTurn + 5 * std::sin(2 * pi * time / period), 0});
        })
        .track(body_.position.y, {{0.85f, 0}, {1.05f, 0.22f, Ease::OutQuad}, {1.25f, 0, Ease::InQuad}})
        .track(body_.scale, {{0.6f, squashed(1)},
                             {0.85f, squashed(0.9f)},
                             {1.05f, squashed(1.06f)},
                             {1.32f, squashed(0.93f)},
                             {1.55f, squashed(1)}});
}

// Call it once: each call adds its own confetti and glow to the root. They hang there and not on
// the body, so the squash doesn't distort them.
Clip GiftBoxModel::opening() {
    constexpr float wallsFallAt = 2.1f;
    // addLid() leaves the lid at the body's origin; this position, held until the lid flies, is
    // what seats it on the walls.
    const Vec3 shut{0, height - 0.05f, 0};
    Sparks& confetti = root_.add<Sparks>(inWorld(confettiBurst()), Vec3(0, height, 0));
    Node& light = Lamps().addGlow(root_, {0, 1.1f, 0.3f}, 1, withAlpha(palette::gold, 0.7f));

    // 4.8 s, which covers the last card's flight from 3.8 to 4.35.
    Clip clip(prizesOutAt.back() + 1);
    clip.drive([this](float time) {
            // It rattles ever harder until the lid gives way.
            const float rattle = time < lidOffAt ? time / lidOffAt * std::sin(time * 30) : 0;
            body_.rotation = fromEuler({0, restingTurn + 9 * rattle, 5 * rattle});
            body_.position.y = 0.08f * std::abs(rattle);
        })
        .track(body_.scale, {{0.9f, squashed(1)},
                             {lidOffAt - 0.05f, squashed(0.72f)},
                             {lidOffAt + 0.08f, squashed(1.2f), Ease::OutQuad},
                             {wallsFallAt, squashed(1), Ease::OutElastic}})
        // Tossed off to the side, clear of the title over the stage.
        .track(lid_.position, {{lidOffAt, shut},
                               {lidOffAt + 0.35f, {2.4f, 3.6f, 0.8f}, Ease::OutQuad},
                               {lidOffAt + 0.9f, {7.5f, 2.2f, 0.4f}, Ease::InQuad}})
        .track(lid_.rotation, {{lidOffAt, noRotation}, {lidOffAt + 0.9f, fromEuler({40, 120, -70}), Ease::Linear}})
        .track(lid_.active, {{0, true}, {lidOffAt + 0.9f, false, Ease::Step}})
        .track(light.active, {{0, false}, {lidOffAt, true, Ease::Step}})
        .track(light.scale, {{lidOffAt, Vec3(1)}, {lidOffAt + 0.2f, Vec3(6), Ease::OutQuad}, {3, Vec3(2.6f)}})
        .at(lidOffAt, [&confetti] { confetti.particles.play(); });
    // The walls are flat by 2.8 s, just before the first card leaves at 2.93.
    for (Node* hinge : hinges_)
        clip.track(hinge->rotation,
                   {{wallsFallAt, noRotation}, {wallsFallAt + 0.7f, fromEuler({72, 0, 0}), Ease::OutBounce}});
    // The driver looks the card up by index on each call, so it follows the rest place that
    // prepare() sets later.
    for (size_t i = 0; i < premios.size(); ++i)
        clip.drive([this, i](float time) { fly(premios[i], time - prizesOutAt[i]); });
    return clip;
}

} // namespace brinkfall
