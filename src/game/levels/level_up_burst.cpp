#include "game/kit/kit.h"
#include "game/levels/level_up_view.h"
#include "game/levels/level_up_window.h"
#include "game/state/estatica.h"

namespace brinkfall {
namespace {

// The moments of the clip, in seconds.
constexpr float turn = 1.2f;     ///< The rosette has spun round to the new number.
constexpr float leave = 3.05f;   ///< It sets off for its place in the window...
constexpr float handOver = 3.5f; ///< ...which opens, and fades in over what is left of the burst.
constexpr float end = 3.9f;

/// Where the words go: the window's ribbon, whose title says the same.
constexpr Vec2 wordsAtRest{0, 270};
constexpr Vec2 ribbonTitle{0, -538};
constexpr float wordsSize = 180;
constexpr float ribbonTitleSize = 111.5f;

constexpr Vec2 middle{0, -140};
constexpr float rosetteSide = 520;

Place atMiddle(float side) {
    return Place::centre(middle.x, middle.y, side, side);
}

/// Rays, a shock ring and thrown stars, which all go off as the number turns.
void addFireworks(Widget& parent, Clip& clip) {
    Widget& light = parent.add(atMiddle(0));
    addRays(light, Place::centre(0, 0, 1700, 1700), withAlpha(palette::gold, 0.85f));
    addGlow(light, Place::centre(0, 0, 1100, 1100));
    Image& ring = parent.add<Image>(atMiddle(1500), art::kit::ring, palette::bulb);
    Confetti& paper = parent.add<Confetti>(atMiddle(0), confettiBurst());
    ParticleStyle starStyle = iconBurst(art::icons::star);
    starStyle.scatter *= 1.6f;
    Confetti& stars = parent.add<Confetti>(atMiddle(0), starStyle);

    // The light stays up until the window's own sky has come in over it.
    clip.track(light.scale, {{0, 0}, {0.5f, 0.45f}, {turn, 0.3f}, {turn + 0.4f, 1, Ease::OutBack}})
        .track(light.alpha, {{handOver, 1}, {end, 0}})
        .track(ring.scale, {{turn, 0}, {turn + 0.7f, 1, Ease::OutCubic}})
        .track(ring.alpha, {{turn, 1}, {turn + 0.7f, 0}})
        .at(turn, [&paper, &stars] {
            for (Confetti* confetti : {&paper, &stars}) {
                confetti->particles.clear();
                confetti->particles.play();
            }
        });
}

void addTurningRosette(Widget& parent, Clip& clip) {
    const Captioned rosette = addRosette(parent, atMiddle(rosetteSide), "");
    const auto showLevel = [&number = rosette.label](int rise) {
        return [&number, rise] { number.text = std::to_string(levelIndex() + 1 + rise); };
    };
    clip.at(0, showLevel(0))
        .at(turn, showLevel(1))
        .track(rosette.root.scale, {{0, 0},
                                    {0.45f, 0.8f, Ease::OutBack},
                                    {turn, 0.65f},
                                    {turn + 0.8f, 1, Ease::OutElastic},
                                    {leave, 1},
                                    {handOver, levelRosetteSide / rosetteSide}})
        .track(rosette.root.stretch.x, {{turn - 0.3f, 1}, {turn, 0, Ease::InBack}, {turn + 0.15f, 1, Ease::OutQuad}})
        .track(rosette.root.offset, {{leave, Vec2(0)}, {handOver, levelRosetteCentre - middle, Ease::InOutCubic}});
}

} // namespace

Widget& addLevelUpBurst(Widget& parent) {
    const auto [root, body] = addFleeting(parent, Place::fill());
    root.active = false;
    Image& shade = addShade(body, 0.88f);
    Clip clip(end);
    addFireworks(body, clip);
    addTurningRosette(body, clip);
    Label& words = body.add<Label>(Place::centre(wordsAtRest.x, wordsAtRest.y, 1020, 220), "LEVEL UP!",
                                   type::prize.sized(wordsSize));
    words.archRadius = -1800;
    // They rise into the ribbon as it springs open, and melt into its title.
    clip.track(shade.alpha, {{0, 0}, {0.35f, 1}})
        .track(words.scale, {{turn, 0},
                             {turn + 0.45f, 1, Ease::OutBack},
                             {leave, 1.06f},
                             {handOver, ribbonTitleSize / wordsSize, Ease::InOutCubic}})
        .track(words.offset, {{leave, Vec2(0)}, {handOver, ribbonTitle - wordsAtRest, Ease::InOutCubic}})
        .track(words.alpha, {{handOver, 1}, {end - 0.05f, 0, Ease::InQuad}});
    root.animation.add(levelUpClip, clip);
    return root;
}

} // namespace brinkfall
