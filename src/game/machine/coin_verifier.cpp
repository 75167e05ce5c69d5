/*
 * Keeps the list of pieces on the table and reacts when one enters. A heavy piece shakes the table
 * and sounds at its first landing, then the game is saved and lessons get their chance. A shake
 * moves the camera and blasts the listed pieces.
 */
#include "game/machine/coin_verifier.h"

#include "engine/physics/body.h"
#include "game/audio/sound_player.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr StoredMark firstHammerShown{"PrimeraVezMartillo", "aparecido"};
constexpr int fullShake = 3;
/// A Counter is blown from above and behind, and lifted, so it hops toward the brink.
constexpr Vec3 blastOffset{0, 1, -2};
constexpr float blastLift = 3;

bool isHeavy(const CoinScript& piece) {
    return piece.bigcoin() || piece.charm() || piece.b_martillo();
}

void blast(CoinScript& piece, float strength) {
    // Heavy pieces get half, in both force and radius. A shake of force 1 has strength 0.4, so a
    // charm gets 0.2.
    const float share = isHeavy(piece) ? strength / 2 : strength;
    const float force = share * rng().range(_Shakebar._SHAKE_FORCE_MIN, _Shakebar._SHAKE_FORCE_MAX);
    const float radius = share * rng().range(machine().shakeRadiusMin, machine().shakeRadiusMax);
    piece.rb.addExplosionForce(force, piece.position() + (isHeavy(piece) ? Vec3(0) : blastOffset), radius, blastLift);
}

void presentFirstHammer() {
    if (isMarked(firstHammerShown))
        return;
    // Marked before the flow starts, so it is presented once.
    setMark(firstHammerShown);
    _Flow.Flow(_Flow.mainmenu_tutorialmartillo);
}

} // namespace

void CoinVerifier::Shake(int force) {
    _Sound.PlayOneShot(Sound::Shake);
    if (prefs().getInt(keys::vibrationOn, 1) == 1)
        platform().device->vibrate();
    // Values other than 1 and 2 count as full strength.
    const float strength = force == 1 ? 0.4f : force == 2 ? 0.7f : 1;
    machine().cabinet->jolt(strength);
    for (CoinScript* piece : coinObjects)
        blast(*piece, strength);
}

void CoinVerifier::pieceEntered(CoinScript& piece) {
    // Listed before it lands, so a heavy piece is also moved by the shake it causes.
    coinObjects.push_back(&piece);
    if (isHeavy(piece))
        landHeavily(piece);
    machine().SaveGame();
    machine().SaveGamePhysics();
    if (piece.b_martillo())
        presentFirstHammer();
    Estatica._lessons->posibleTutorial(true);
}

void CoinVerifier::pieceLeft(CoinScript& piece) {
    std::erase(coinObjects, &piece);
}

void CoinVerifier::landHeavily(CoinScript& piece) {
    // The exchange sets the flag and returns its old value, so a piece that enters again with the
    // flag set does not shake the table twice.
    if (!std::exchange(piece.shaked, true)) {
        if (piece.bigcoin())
            machine().cabinet->burstAt(piece.position());
        Shake(piece.bigcoin() ? fullShake : Estatica._CHARM_SHAKE_LEVEL);
    }
    if (!std::exchange(piece.b_yaSonoAlCaer, true))
        _Sound.PlayOneShot(piece.bigcoin() ? Sound::GiantCounterLand : Sound::CharmLand);
}

} // namespace brinkfall
