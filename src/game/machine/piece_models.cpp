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

/// A disc with a raised rim. Both faces show `face`, a part of the picture; the edge takes the colour of its border.
Mesh coin(table::DiscSize size, int sides, Rect face = {{0, 0}, {1, 1}}) {
    const float r = size.radius;
    const float h = size.thickness / 2;
    Mesh front = lathe({{r, h}, {0.76f * r, h}, {0, 0.45f * h}}, sides).turn({90, 0, 0}).mapFront({Vec2(-r), Vec2(r)});
    // Shaded as a shallow dome, so that the sheen sweeps across a face instead of switching it on and off.
    for (Vertex& vertex : front.vertices)
        vertex.normal = glm::normalize(Vec3(Vec2(vertex.position) / r * 0.22f, 1));

    Mesh edge = lathe({{r, -h}, {r, h}}, sides).turn({90, 0, 0}).mapFront({Vec2(-1.11f * r), Vec2(1.11f * r)});
    edge.tint(rgb(0xF0D0B0));

    Mesh mesh = front;
    mesh.add(front.turn({0, 180, 0})).add(edge).mapInto(face);
    mesh.shadowShape = flatShadow(r, h);
    return mesh;
}

Mesh charm() {
    // The medallion within a charm's picture, inside its ink outline.
    const Rect medallion = Rect::around({0.5f, 60 / 108.f}, Vec2(84 / 108.f));
    const Rect gold = Rect::around({0.5f, 22 / 108.f}, Vec2(0));
    const float radius = table::charmSize.radius;
    return coin(table::charmSize, 22, medallion)
        .add(torus(0.042f, 0.032f, 10, 5).turn({90, 0, 0}).move({0, radius + 0.025f, 0}).mapInto(gold));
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
      charm_(share(charm())), hammers_{share(hammer(palette::green)), share(hammer(palette::blue)),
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

void PieceModels::dressHammer(Node& node, HammerColor color) const {
    dress(node, hammers_.at(size_t(color)), {}, Finish::Gloss, 0.15f);
}

} // namespace brinkfall
