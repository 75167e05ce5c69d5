/*
 * Builds the overlay's text as one string by reading global state directly: version lines, then
 * one row per count or tunable, then the bank and lifetime totals. Nothing is cached, so each call
 * formats everything again.
 */
#include "game/hud/debug_statistics.h"

#include "game/charms/charms.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/tuning.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

std::string versionText() {
    return Estatica.gameVersion + " Remote:" + _.firebaseVersion + "\nFbID: " + Estatica.firebaseID;
}

// Some labels differ from the field they print: monedasInGame reads monedasEnJuego and fuerzaTipeo
// reads _COUNTER_DROP_STR. Look here first when tracing a row back to its source.
std::string tableText() {
    std::string text;
    // The auto parameter lets one helper take whole numbers and fractions alike. Each row ends in
    // a newline, and so does the whole table.
    const auto add = [&text](std::string_view name, auto value) { text += fmt::format("{}: {}\n", name, value); };
    add("monedasInstanceadas", machine().monedasInstanceadas);
    add("monedasInGame", machine().monedasEnJuego);
    add("monedasCorrectas", machine().monedasCorrectas);
    add("monedasFalladas", machine().monedasFalladas);
    add("monedasLanzadas", machine().monedasLanzadas);
    add("gravity", _Fisicas._GRAVITY_CONST);
    add("underboxPosition", _Fisicas._UNDERBOX_POSITION);
    add("fuerzaTipeo", _Gameplay._COUNTER_DROP_STR);
    add("preloadCoins", _Pool._PRELOAD_COINS);
    add("coinMass", _Gameplay._COIN_MASS);
    add("coinScale", _Gameplay._COIN_SCALE);
    add("pusherVelocity", _Dozer._PUSHER_VELOCITY);
    add("pusherMass", _Dozer._PUSHER_MASS);
    add("pusherStart", _Dozer._PUSHER_START_POSITION);
    add("pusherLimit", _Dozer._PUSHER_LIMIT_POSITION);
    add("shakeForceMin", _Shakebar._SHAKE_FORCE_MIN);
    add("shakeForceMax", _Shakebar._SHAKE_FORCE_MAX);
    add("shakeRadiusMin", machine().shakeRadiusMin);
    add("shakeRadiusMax", machine().shakeRadiusMax);
    add("pinForce", machine().pinForce);
    add("pinScale", _Pinlighter._PIN_SCALE);
    return text;
}

std::string debugVariablesText() {
    // The adjacent literals join into one format string whose ten placeholders are filled by
    // position. Swapping two arguments would still compile and put a number under the wrong label.
    return fmt::format("CHARMS BANK : {} / {}\nCASCADE BONUS : {}\nGlobal Exp: {}\nTipped - counters: {}\n"
                       "Tipped - charms: {}\nTipped - bigcounter: {}\nTipped - specialcounter: {}\nTipped TOTAL: {}\n"
                       "SCORE (dropped counters): {}",
                       _Pool.freeCharms.size(), _Pool.charmsBank, _Charm.cascadeCounterEffectBonus, Estatica.GLOBAL_EXP,
                       Estatica.GLOBAL_TIPPED_COUNTERS, Estatica.GLOBAL_TIPPED_CHARM, Estatica.GLOBAL_TIPPED_BIGCOUNTER,
                       Estatica.GLOBAL_TIPPED_SPECIALCOUNTER, Estatica.GetTippedTotal(), Estatica.GLOBAL_TOTAL_DROPED);
}

} // namespace

std::string debugStatistics() {
    // The table already ends in a newline, so the single one after it is enough to leave a blank
    // line.
    return versionText() + "\n\n" + tableText() + "\n" + debugVariablesText();
}

} // namespace brinkfall
