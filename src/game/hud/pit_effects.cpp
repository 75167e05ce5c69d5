/*
 * Keeps a fixed pool of effects for each kind of piece, built once and reused, so that scoring
 * creates no nodes. A scored piece takes the first idle effect of its group, moves it to the spot
 * and plays its flash and sparks, and a delayed job frees it again. The root's active flag is the
 * only record of use. Before build the groups are empty, and a request does nothing.
 */
#include "game/hud/pit_effects.h"

#include "art/icons.h"
#include "art/kit.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sparks.h"
#include "game/kit/theme.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

// How long an effect stays reserved. It must outlast both the 0.5 s flash and the 0.8 s sparks, or
// switching the root off would cut them short.
constexpr float busySeconds = 2;

struct GroupLook {
    int count;
    Color color;
    Picture spark;
    float size; ///< Against that of a Counter's effect.
};

// The look's size scales the number, size and spread of the sparks, but not their speed: 1.5 gives
// 15 sparks of size 0.255. Before scatter, a spark rising at 2.4 against a pull of 4.5 turns after
// about 0.53 s, so it is already falling when its 0.8 s end.
ParticleStyle fountain(const GroupLook& look) {
    return {.pictures = {art::kit::sparkle, look.spark},
            .colors = {look.color, white},
            .burst = int(10 * look.size),
            .lifetime = 0.8f,
            .size = 0.17f * look.size,
            .velocity = Vec3(0, 2.4f, 0.5f),
            .scatter = Vec3(1.1f, 0.9f, 0.3f) * look.size,
            .gravity = {0, -4.5f, 0},
            .spin = 240};
}

PitEffects::Effect addEffect(Node& world, const SharedMesh& square, const GroupLook& look) {
    Node& root = world.add();
    root.active = false;
    const Material light{.picture = art::kit::glow,
                         .color = look.color,
                         .finish = Finish::Unlit,
                         .blend = Blend::Additive,
                         .billboard = true};
    Node& flash = root.add(square, light, Vec3(0, 0.15f, 0.1f));
    // The last track hides the flash after 0.5 s while the root stays on for the sparks. Its key
    // at time 0 is needed on reuse, because the previous run left the flash switched off.
    root.animation.add("flash",
                       Clip(0.5f)
                           .track(flash.scale, {{0, Vec3(0.3f)}, {0.5f, Vec3(1.3f * look.size), Ease::OutCubic}})
                           .track(flash.material.color.a, {{0.1f, 1}, {0.5f, 0}})
                           .track(flash.active, {{0, true}, {0.5f, false, Ease::Step}}));
    return {&root, &root.add<Sparks>(fountain(look))};
}

void playFirstFree(const PitEffects::Group& group, Vec3 position) {
    // The projection compares each root's active flag with false, so this finds the first idle
    // effect.
    const auto effect =
        std::ranges::find(group, false, [](const PitEffects::Effect& each) { return each.root->active; });
    if (effect == group.end())
        return;
    Node& root = *effect->root;
    root.active = true;
    root.position = position;
    root.animation.play();
    // Clearing first keeps sparks left over from the last use from showing up at the new position.
    effect->sparks->particles.clear();
    effect->sparks->particles.play();
    // The capture refers to the node itself, not to a local, so it stays valid after this function
    // returns as long as the node lives. An effect in use is not picked again, so its root has one
    // such job pending at a time.
    jobs().after(busySeconds, [&root] { root.active = false; });
}

} // namespace

void PitEffects::build(Node& world) {
    // One quad serves all 24 effects.
    const SharedMesh square = share(quad(Vec2(1)));
    const auto addGroup = [&](const GroupLook& look) {
        Group group;
        for (int i = 0; i < look.count; ++i)
            group.push_back(addEffect(world, square, look));
        return group;
    };
    // With each effect held for 2 s, a thirteenth Counter scored within that time gets no effect.
    efectosCoinFosa = addGroup({12, palette::gold, art::kit::sparkle, 1});
    efectosSpecialCounterFosa = addGroup({4, palette::teal, art::kit::bolt, 1.5f});
    efectosCharmFosa = addGroup({4, palette::pink, art::icons::star, 1.5f});
    efectosTipFosa = addGroup({4, palette::blue, art::icons::tip, 1.3f});
}

void PitEffects::EfectoFosaMoneda(Vec3 position) {
    playFirstFree(efectosCoinFosa, position);
}

void PitEffects::EfectoFosaSpecialCounter(Vec3 position) {
    playFirstFree(efectosSpecialCounterFosa, position);
}

void PitEffects::EfectoFosaCharm(Vec3 position) {
    playFirstFree(efectosCharmFosa, position);
}

void PitEffects::EfectoFosaTip(Vec3 position) {
    playFirstFree(efectosTipFosa, position);
}

} // namespace brinkfall
