#include "game/machine/piece_models.h"

#include "art/machine.h"
#include "art/specials.h"
#include "engine/scene/shapes.h"
#include "game/kit/piece_pictures.h"
#include "game/kit/theme.h"
#include "game/machine/table_layout.h"

namespace brinkfall {
namespace {

constexpr int coinSides = 18;

/// A flat stand-in, seen from both sides, for the shadow map. It lies just below the sunken middle of each face, so
/// that a face takes the shadows of others but not its own, and reaches a little beyond the rim, so that a piece
/// darkens the bed all round where it lies.
SharedMesh flatShadow(float radius, float halfThickness) {
    Mesh face = disc(1.12f * radius, 12).move({0, 0, 0.4f * halfThickness});
    return share(Mesh(face).add(face.turn({0, 180, 0})));
}

/// The front of a disc with a raised rim, over the whole picture.
Mesh coinFront(table::DiscSize size, int sides) {
    const float r = size.radius;
    const float h = size.thickness / 2;
    Mesh front = lathe({{r, h}, {0.76f * r, h}, {0, 0.45f * h}}, sides).turn({90, 0, 0}).mapFront({Vec2(-r), Vec2(r)});
    // Shaded as a shallow dome, so that the sheen sweeps across a face instead of switching it on and off.
    for (Vertex& vertex : front.vertices)
        vertex.normal = glm::normalize(Vec3(Vec2(vertex.position) / r * 0.22f, 1));
    return front;
}

/// The edge of a disc, which takes the colour of the picture's border.
Mesh coinEdge(table::DiscSize size, int sides) {
    const float r = size.radius;
    const float h = size.thickness / 2;
    return lathe({{r, -h}, {r, h}}, sides).turn({90, 0, 0}).mapFront({Vec2(-1.11f * r), Vec2(1.11f * r)});
}

/// A disc with a raised rim. Both faces show `face`, a part of the picture.
Mesh coin(table::DiscSize size, int sides, Rect face = {{0, 0}, {1, 1}}) {
    const Mesh front = coinFront(size, sides);
    Mesh mesh = front;
    mesh.add(Mesh(front).turn({0, 180, 0})).add(coinEdge(size, sides).tint(rgb(0xF0D0B0))).mapInto(face);
    mesh.shadowShape = flatShadow(size.radius, size.thickness / 2);
    return mesh;
}

// Points of every charm's picture: the pale gold of its ring, the deeper gold of its rim, and the ground of its colour
// low in the medallion.
const Rect charmGold = Rect::around({0.5f, 22 / 108.f}, Vec2(0));
const Rect charmRim = Rect::around({0.75f, 0.3f}, Vec2(0));
const Rect charmGround = Rect::around({0.5f, 214 / 256.f}, Vec2(0));

/// A charm's back wrapped as a present: foil of its colour under a gold ribbon and bow.
Mesh wrapping(float radius, float halfThickness) {
    const float z = halfThickness + 0.002f;
    Mesh ribbons = box({2 * radius, 0.24f * radius, 0.006f}).move({0, 0, z});
    ribbons.add(Mesh(ribbons).turn({0, 0, 90}));
    for (const float lean : {20.f, 200.f})
        ribbons.add(torus(0.055f, 0.016f, 8, 3).move({0.055f, 0, 0}).turn({90, 0, lean}).move({0, 0, z + 0.014f}));
    ribbons.add(sphere(0.026f, 6).move({0, 0, z + 0.016f}));
    Mesh foil = disc(radius, 22).move({0, 0, halfThickness}).mapInto(charmGround);
    return foil.add(ribbons.mapInto(charmGold).tint(rgb(0xFFE8A8))).turn({0, 180, 0});
}

Mesh charm(bool wrapped) {
    // The medallion within a charm's picture, inside its ink outline.
    const Rect medallion = Rect::around({0.5f, 60 / 108.f}, Vec2(84 / 108.f));
    const table::DiscSize size = table::charmSize;
    Mesh mesh = coinFront(size, 22).mapInto(medallion);
    mesh.add(wrapped ? wrapping(size.radius, size.thickness / 2) : Mesh(mesh).turn({0, 180, 0}));
    // Its rim is rounded toward both faces so that it catches the light of a charm that lies flat. It is brass all
    // round, but a present's is wrapped in the foil, so that a stack of them seen from the side shows their colours.
    Mesh rim = coinEdge(size, 22).mapInto(wrapped ? charmGround : charmRim);
    for (Vertex& vertex : rim.vertices)
        vertex.normal = glm::normalize(vertex.normal + Vec3(0, 0, vertex.position.z > 0 ? 0.7f : -0.7f));
    mesh.add(rim);
    mesh.add(torus(0.042f, 0.032f, 10, 5).turn({90, 0, 0}).move({0, size.radius + 0.025f, 0}).mapInto(charmGold));
    mesh.shadowShape = flatShadow(size.radius, size.thickness / 2);
    return mesh;
}

Mesh hammer(Color color) {
    const Mesh cap = cylinder(0.088f, 0.045f, 12).tint(palette::bulb);
    Mesh head = cylinder(0.078f, 0.3f, 12).tint(color);
    head.add(Mesh(cap).move({0, 0.145f, 0})).add(Mesh(cap).move({0, -0.145f, 0})).turn({0, 0, 90});
    return head.move({0, 0.09f, 0})
        .add(cylinder(0.032f, 0.26f, 8).tint(rgb(0xE8A868)).move({0, -0.06f, 0}))
        .add(roundedBox({0.085f, 0.13f, 0.085f}, 0.035f).tint(color).move({0, -0.17f, 0}));
}

void dress(Node& node, const SharedMesh& mesh, Picture picture, Finish finish, float glow) {
    node.mesh = mesh;
    node.material = {.picture = picture, .finish = finish, .glow = glow, .castsShadow = true, .takesShadow = true};
}

} // namespace

PieceModels::PieceModels()
    : counter_(share(coin(table::counterSize, coinSides))), giant_(share(coin(table::giantSize, 32))),
      charm_(share(charm(false))),
      prize_(share(charm(true))), hammers_{share(hammer(palette::green)), share(hammer(palette::blue)),
                                           share(hammer(palette::pink)), share(hammer(palette::gold))} {}

void PieceModels::dressCounter(Node& node, bool silver) const {
    dress(node, counter_, silver ? art::machine::coin_silver : art::machine::coin_gold, Finish::Metal, 0.3f);
}

void PieceModels::dressGiant(Node& node) const {
    dress(node, giant_, art::specials::giant, Finish::Metal, 0.2f);
}

void PieceModels::dressSpecial(Node& node, SpecialCounterKind kind) const {
    dress(node, counter_, specialCounterPicture(kind), Finish::Gloss, 0.45f);
}

void PieceModels::dressCharm(Node& node, int familyId, CharmColor color) const {
    dress(node, charm_, charmPicture(familyId, color), Finish::Gloss, 0.45f);
}

void PieceModels::dressPrize(Node& node, int familyId, CharmColor color) const {
    dress(node, prize_, charmPicture(familyId, color), Finish::Gloss, 0.45f);
}

void PieceModels::dressHammer(Node& node, HammerColor color) const {
    dress(node, hammers_.at(size_t(color)), {}, Finish::Gloss, 0.15f);
}

} // namespace brinkfall
