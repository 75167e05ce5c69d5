/*
 * Builds one trophy and changes its look by level. The plinth, cup, medal and number plate hang
 * from body_, which celebrate moves as one, while the light hangs from the trophy itself and stays
 * still. setTrofeo swaps meshes and moves the signs without rebuilding any node.
 */
#include "game/trophies/trophy_stand.h"

#include "art/trophies.h"
#include "engine/scene/shapes.h"
#include "game/audio/sound_player.h"
#include "game/kit/kit.h"
#include "game/trophies/trophy_medals.h"

namespace brinkfall {
namespace {

// A medal 176 pixels wide is thus 0.352 units across.
constexpr float signPixels = 500; // to a unit

Node& addLight(Node& parent, const Lamps& lamps) {
    Node& light = parent.add();
    light.add(share(quad({1, 1.3f})), materials::unlit(art::trophies::beam, Blend::Additive), Vec3(0, 0.65f, -0.2f));
    light.add(share(torus(0.39f, 0.012f, 28, 4)), materials::neon(palette::teal), Vec3(0, 0.006f, 0));
    lamps.addGlow(light, {0, 0.62f, -0.28f}, 1.3f, withAlpha(palette::gold, 0.45f));
    addSparkles(light.add<Sign>(Vec3(0, 0.66f, 0.36f), signPixels).face, Place::centre(0, 0, 380, 440));
    return light;
}

Label& addNumber(Sign& plate) {
    return plate.face.add<Label>(Place::centre(0, 0, 130, 76), "", type::number.sized(62));
}

} // namespace

// The plinth and cup start without meshes, and setTrofeo fills them in at the end. The models are
// kept by reference and must outlive the trophy.
TrofeoController::TrofeoController(Vec3 at, Tipos_trofeos kind, const TrophyModels& models, const Lamps& lamps)
    : Node(at), trofeos(kind), lightON(addLight(*this, lamps)), bases_trofeos(models), body_(add()),
      plinth_(body_.add(SharedMesh(), materials::painted)),
      cup_(body_.add(SharedMesh(), Material{.finish = Finish::Metal})), medal_(body_.add<Sign>(Vec3(0), signPixels)),
      plate_(body_.add<Sign>(Vec3(0), signPixels)), texto(addNumber(plate_)) {
    addMedal(medal_.face, Place::centre(0, 0, 176, 176), kind);
    setTrofeo(levelTrofeo);
}

// Levels count from 1 and the models from 0: level 0 is raised to 1 and takes model 0. levelTrofeo
// keeps the clamped value, whatever setLevelText shows later.
void TrofeoController::setTrofeo(int level) {
    levelTrofeo = std::clamp(level, 1, grandestTrophyLevel);
    const TrophyModel& model = bases_trofeos[levelTrofeo - 1];
    plinth_.mesh = model.plinth;
    cup_.mesh = model.cup;
    medal_.position = model.medalAt;
    plate_.position = model.numberAt;
    setLights(false);
    setLevelText(levelTrofeo);
}

// The sound plays on every call with true, even if the light was already on.
void TrofeoController::setLights(bool on) {
    lightON.active = on;
    if (on)
        _Sound.PlayOneShot(Sound::Raise);
}

void TrofeoController::setLevelText(int level) {
    texto.text = std::to_string(level);
}

// Two full turns end facing the way they began. The easing spends most of them early: at 0.7 s,
// half the time, the body has turned 630 of 720 degrees. It reaches full size and the top of its
// hop at 0.5 s.
void TrofeoController::celebrate() {
    constexpr float seconds = 1.4f;
    const auto whirl = [this](float time) {
        body_.rotation = fromEuler({0, 720 * ease(Ease::OutCubic, time / seconds), 0});
    };
    body_.animation.add("celebrate", Clip(seconds)
                                         .drive(whirl)
                                         .track(body_.scale, {{0, Vec3(0.6f)}, {0.5f, Vec3(1), Ease::OutBack}})
                                         .track(body_.position.y,
                                                {{0, 0}, {0.5f, 0.16f, Ease::OutQuad}, {seconds, 0, Ease::OutBounce}}));
    body_.animation.play();
}

} // namespace brinkfall
