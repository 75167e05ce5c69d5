/*
 * Builds the fixed surroundings of the trophies: the wall and its light, the shelf with an arch at
 * each place, and two overlays for the page. The wall's light and the flash are both centred on
 * cupY, so they line up with the middle cup. The widgets are returned for the caller to switch or
 * animate.
 */
#include "game/trophies/trophy_scenery.h"

#include "art/trophies.h"
#include "engine/scene/shapes.h"
#include "game/kit/kit.h"
#include "game/state/kinds.h"

#include <cmath>

namespace brinkfall {
namespace {

/// Where the cup in the middle is seen, from the canvas's centre.
constexpr float cupY = -440;

// Runs from the right foot up, over a half circle and down to the left foot. The 15 degree steps
// give 13 points on the curve, 15 with the feet; a radius of 1 peaks at height 1.84.
std::vector<Vec3> archPath(float radius) {
    constexpr float postHeight = 0.84f;
    constexpr float depth = -0.42f;
    std::vector<Vec3> path{{radius, 0, depth}};
    for (float degrees = 0; degrees <= 180; degrees += 15) {
        const float angle = glm::radians(degrees);
        path.emplace_back(radius * std::cos(angle), postHeight + radius * std::sin(angle), depth);
    }
    path.emplace_back(-radius, 0, depth);
    return path;
}

} // namespace

Widget& addTrophyWall(Scene& scene) {
    scene.lighting.towardLight = glm::normalize(Vec3(-0.45f, 0.65f, 0.6f));
    scene.lighting.sky = rgb(0xD0C8D8);
    scene.lighting.ground = rgb(0x907CA0);
    scene.backdrop.add<Image>(Place::centre(0, -680, 1520, 1520), art::trophies::wall);
    // It hangs clear of the arches, so only a tall window shows it.
    addBulbString(scene.backdrop.add(Place::centre(0, -1020, 1520, 0)), 0);
    Widget& light = scene.backdrop.add(Place::centre(0, cupY, 0, 0));
    addRays(light, Place::centre(0, 0, 1000, 1000), withAlpha(palette::bulb, 0.45f));
    return light;
}

void addTrophyShelf(Node& parent, float spacing, const Lamps& lamps) {
    constexpr float overhang = 3;
    constexpr float front = 0.5f;
    // Places start at x = 0, so the shelf is centred halfway to the last one. With ten trophies
    // and a spacing of 2, the middle is 9 and the length 24, which reaches 3 beyond the outer
    // places, from -3 to 21.
    const float middle = spacing * (trophyCount - 1) / 2;
    const float length = 2 * (middle + overhang);
    const Mesh top = box({length, 0.06f, 2 * front}).shade({0, 0, -front}, rgb(0x40145C), {0, 0, front}, rgb(0xB03078));
    const Mesh apron =
        box({length, 0.5f, 0.04f}).shade({0, -0.25f, 0}, palette::night, {0, 0.25f, 0}, palette::lacquer);
    parent.add(share(top), materials::painted, Vec3(middle, -0.03f, 0));
    // The apron's top edge is at -0.05, just inside the board, whose underside is at -0.06, so no
    // gap shows between them.
    parent.add(share(apron), materials::painted, Vec3(middle, -0.3f, front - 0.03f));
    parent.add(share(cylinder(0.03f, length, 8).turn({0, 0, 90})), materials::brass, Vec3(middle, -0.03f, front));

    // Taking 0.025 off the radius keeps the centre lines of neighbouring arches 0.05 apart.
    const std::vector<Vec3> path = archPath(spacing / 2 - 0.025f);
    const SharedMesh arch = share(tube(path, 0.016f, 5));
    const SharedMesh mat = share(disc(0.39f, 28).turn({-90, 0, 0}));
    for (int index = 0; index < trophyCount; ++index) {
        Node& place = parent.add(arch, materials::brass, Vec3(spacing * float(index), 0, 0));
        // Raised slightly, because a disc at the same height as the board would flicker against
        // it.
        place.add(mat, materials::neon(palette::indigo), Vec3(0, 0.004f, 0));
        // Dropping two points at each end removes the feet and the ends of the posts, so the bulbs
        // run only from 15 to 165 degrees. They sit a little in front of the tube.
        lamps.addBulbs(place, pointsAlong({path.begin() + 2, path.end() - 2}, 7), 0.02f).position.z = 0.04f;
    }
}

Widget& addTrophyVignette(Widget& page, Place place) {
    Widget& cover = addCover(page, place);
    cover.add<Image>(Place::fill(), art::trophies::vignette);
    return cover;
}

Widget& addTrophyFlash(Widget& page) {
    // The model changes at the brightest moment.
    constexpr float brightestAt = 0.46f;
    Widget& flash = page.add(Place::centre(0, cupY, 0, 0));
    flash.active = false;
    Widget& light = flash.add(Place::centre(0, 0, 1300, 1500));
    light.add<Image>(Place::fill(), art::kit::glow, palette::gold);
    light.add<Image>(Place::fill(100), art::kit::glow);
    light.add<Image>(Place::fill(200), art::kit::glow);
    Confetti& confetti = flash.add<Confetti>(Place::centre(0, 0, 0, 0), confettiBurst());
    Label& words = flash.add<Label>(Place::centre(0, -270, 900, 140), "LEVEL UP!", type::prize.sized(110));
    words.archRadius = 1400;
    // The light swells until 0.46 s, then fades out by 1 s. The words pop up from 0.46 s to 0.9 s,
    // hold until 2.5 s and are gone at 2.8 s. The confetti belongs to the flash, so the reference
    // lasts as long as the clip's owner.
    playOnShow(flash,
               Clip(2.8f)
                   .track(light.scale, {{0, 0.1f}, {brightestAt, 1, Ease::OutQuad}, {1, 1.2f}})
                   .track(light.alpha, {{brightestAt, 1}, {1, 0}})
                   .track(words.scale, {{brightestAt, 0}, {0.9f, 1, Ease::OutBack}, {2.5f, 1}, {2.8f, 0, Ease::InBack}})
                   .at(brightestAt, [&confetti] { confetti.particles.play(); }));
    return flash;
}

} // namespace brinkfall
