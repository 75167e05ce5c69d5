/*
 * Moves the player's progress between the running game and the preferences. Loading reads the
 * banks and the level first, then the tallies, the collections, the table, what is owed, the
 * challenge and the trophies, and only at the end sets the flag that lets SaveGame write. A full
 * save before that point would put defaults over progress not yet read. Lists of records are
 * matched by id and checked one by one, so a bad entry costs no more than itself.
 */
#include "game/machine/save_game.h"

#include "engine/core/log.h"
#include "game/boosters/booster_inventory.h"
#include "game/cards/cards.h"
#include "game/challenge/challenge.h"
#include "game/charms/charm_bank.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/machine/owed_bounds.h"
#include "game/menus/badges.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "game/trophies/achievements.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr std::string_view tipsKey = "tipsBank";
constexpr std::string_view countersKey = "counterBank";
constexpr std::string_view levelKey = "actualLevel";
constexpr std::string_view expKey = "totalExp";
constexpr std::string_view charmsKey = "charmsbank";
constexpr std::string_view trophiesKey = "statusAchievements";
constexpr std::string_view familiesKey = "statusFamiliaCompletaCharmVariable";

/// Far beyond any player's reach. It keeps a damaged save from growing the level table without end.
constexpr int highestLevel = 100'000;

/// The numbers that start at 0 and are stored as they are.
constexpr std::pair<std::string_view, int*> tallies[] = {
    {"GLOBAL_EXP", &Estatica.GLOBAL_EXP},
    {"GLOBAL_TIPPED_BIGCOUNTER", &Estatica.GLOBAL_TIPPED_BIGCOUNTER},
    {"GLOBAL_TIPPED_CHARM", &Estatica.GLOBAL_TIPPED_CHARM},
    {"GLOBAL_TIPPED_MARTILLOS", &Estatica.GLOBAL_TIPPED_MARTILLOS},
    {"GLOBAL_TIPPED_COUNTERS", &Estatica.GLOBAL_TIPPED_COUNTERS},
    {"GLOBAL_TIPPED_SPECIALCOUNTER", &Estatica.GLOBAL_TIPPED_SPECIALCOUNTER},
    {"GLOBAL_TOTAL_DROPED", &Estatica.GLOBAL_TOTAL_DROPED},
    {"ofertasCompradasTotal", &Estatica.ofertasCompradasTotal},
    {"todayCharmsCollected", &_Challenge.todayCharmsCollected},
    {"todayMartillosCapturados", &_Challenge.todayMartillosCapturados},
    {"todayUsedBoost", &_Challenge.todayUsedBoost},
    {"todaySpinTimes", &_Challenge.todaySpinTimes},
    {"todayTipedCounters", &_Challenge.todayTipedCounters},
    {"todayMiniGamePlayed", &_Challenge.todayMiniGamePlayed},
    {"todayLevelUpTimes", &_Challenge.todayLevelUpTimes},
};

// Has no guard of its own, because loading calls it while SaveGame is still barred from writing.
void saveBanksAndLevel() {
    prefs().setInt(tipsKey, _Bank.tipsBank);
    prefs().setInt(countersKey, _Bank.counterBank);
    prefs().setInt(levelKey, levelIndex());
    prefs().setInt(expKey, machine().totalExp);
}

void loadBanksAndLevel() {
    _Bank.tipsBank = storedCount(tipsKey, _Bank._TIPS_SECOND_CURRENCY);
    _Bank.counterBank = storedCount(countersKey, _Bank.SIMULATION_START_COUNTERS);

    // A debug level takes the place of the stored one and is not held to the range given here.
    const int level = Estatica.b_DEBUG_LEVEL ? Estatica.DEBUG_LEVEL : prefs().getInt(levelKey, 0, 0, highestLevel);
    // The table must reach the level before it is indexed below, where nothing checks the bounds.
    // With a last lvl of 50, level 49 is looked up as it is, while level 50 makes the table grow
    // first.
    if (level >= Estatica.levelTable.back().lvl)
        machine().AddMoreLevels(level);
    machine().actualLevel = Estatica.levelTable[level];
    machine().totalExp = storedCount(expKey);
}

/// Puts each stored record that is sound in the place of the one with its id, so that none can go missing.
template <class Record>
void loadById(std::string_view key, std::vector<Record>& records, int Record::*id, bool (*isSound)(const Record&)) {
    // A key that was never stored is normal in a new game, so it gives no warning.
    const auto text = storedText(key);
    if (!text)
        return;
    const auto items = json_items::parse(*text);
    // Text that does not parse as a whole leaves all the records at their defaults, with a single
    // warning.
    if (!items)
        return warnOfBadValue(key, *text);
    for (const json_items::Item& item : *items) {
        Record stored;
        const bool readable = json_items::readElement(item, stored);
        // An entry whose id matches no record is dropped with a warning, so the list never grows.
        // If an id comes twice, the last sound entry wins.
        const auto place = std::ranges::find(records, stored.*id, id);
        if (readable && place != records.end() && isSound(stored))
            *place = stored;
        else
            warnOfBadValue(key, JsonHelper.ToJson(std::array{stored}));
    }
}

void loadCharms() {
    using Family = FamiliaCompletaCharmVariable;
    loadById<Family>(familiesKey, Estatica.familiaStats, &Family::idCharm,
                     [](const Family& family) { return family.vecesMostradoFamiliaCompleta >= 0; });

    const auto bank = storedText(charmsKey);
    if (bank) {
        logDebug("DEBUGZ - CHARMS BANK {}", *bank);
        if (!readCharmBank(*bank, _Charm.actualCharmsLevel))
            warnOfBadValue(charmsKey, *bank);
    }
    // The families are checked even when no bank was stored. The panel, in contrast, is repainted
    // only if there was one, readable or not.
    for (const CharmLevel& family : _Charm.actualCharmsLevel)
        machine().CheckCharmLevelUp(family, true);
    if (bank)
        canvas().PaintCharmPanel();
}

void loadTrophies() {
    loadById<AchievementStatus>(trophiesKey, Estatica.achievementStatus, &AchievementStatus::id,
                                [](const AchievementStatus& trophy) { return trophy.level >= 1 && trophy.exp >= 0; });
    _Achievements.Load();
    // A level that was given before a kill is paid now, in the commit that stops it being owed.
    addSaturating(_Bank.counterBank, _Achievements.takeReward());
    // The reward reached the bank after loadSave had stored it, and SaveGame does not write yet,
    // so the new total has to be stored here.
    saveBanksAndLevel();
}

void loadChallenge() {
    // The openers repaint the panel before play starts, and must not measure the tasks against day 1.
    _Challenge.loadDay();
    _Challenge.FixTablaDinamica();
    // A stored week replaces the list as a whole; without one, the list already there stays.
    if (auto week = storedTasks(keys::challengeTable))
        _Challenge._LISTA_TASK_ESTATICA = std::move(*week);
    _Challenge.loadOwed();
}

void loadTable() {
    // Without a save the two strips start apart, at 0 and 1. A stored color has to lie below
    // charmColorCount.
    machine().indexFranja1 = prefs().getInt(keys::stripColors[0], 0, 0, charmColorCount - 1);
    machine().indexFranja2 = prefs().getInt(keys::stripColors[1], 1, 0, charmColorCount - 1);
    for (Node* decoration : machine().cabinet->notchDecorations)
        decoration->active = _Fisicas._NOTCH_ACTIVATE == 1;
    machine().rebuildTable();
}

void loadSave() {
    logDebug("-APP- entro a EndLoadPlayerPref 2");
    loadBanksAndLevel();
    // A new player's starting amounts are stored at once, so later runs read them and not whatever
    // defaults are in force by then.
    saveBanksAndLevel();
    // The pointers lead to the live variables, and SaveGame walks the same table, so one new entry
    // there is both loaded and saved.
    for (const auto& [key, tally] : tallies)
        *tally = storedCount(key);
    if (!prefs().has(keys::nextQuestion))
        prefs().setInt(keys::nextQuestion, 1);
    Estatica.b_ComproDesbloqueoBoosters = prefs().getInt(keys::allBoostersUnlocked) == 1;

    _Martillos.LoadMartillos();
    _CanvasNotificacion.Load();
    _Booster.Load();
    _Cartas.Load();
    loadCharms();
    loadTable();
    _Owed.load(owedBounds());
    loadChallenge();
    // Runs after the banks are loaded, because a trophy reward is added to the Counters; loaded
    // any earlier, it would be overwritten.
    loadTrophies();
    // Set last, since from here on SaveGame writes every key, including those that the loaders
    // above had yet to read.
    Estatica.b_YaCargoPlayerPrefs = true;
}

} // namespace

void MachineSave::SaveGame() const {
    if (!Estatica.b_YaCargoPlayerPrefs || !savingEnabled)
        return;
    saveBanksAndLevel();
    // The shake bar reads its stored charge only when play begins.
    if (Estatica.juegoEmpezado)
        prefs().setFloat(keys::shakeCharge, machine().actualCountShake);
    prefs().setInt(keys::stripColors[0], machine().indexFranja1);
    prefs().setInt(keys::stripColors[1], machine().indexFranja2);
    prefs().setInt(keys::spinnerVideos, Estatica.videosVistosSpinnerHoy);
    for (const auto& [key, tally] : tallies)
        prefs().setInt(key, *tally);

    prefs().setString(charmsKey, writeCharmBank(_Charm.actualCharmsLevel));
    _Challenge.storeStatus();
    prefs().setString(trophiesKey, JsonHelper.ToJson(Estatica.achievementStatus));
    prefs().setString(familiesKey, JsonHelper.ToJson(Estatica.familiaStats));

    _Martillos.SaveMartillos();
    _CanvasNotificacion.Save();
    _Booster.Save();
    _Cartas.Save();
}

void MachineSave::EndLoadPlayerPref() {
    logDebug("-APP- entro a EndLoadPlayerPref");
    // With saving off, b_YaCargoPlayerPrefs is not set here and loadSave does not rebuild the
    // table. Only the Tips get their starting amount, while the events below are loaded in both
    // cases.
    if (savingEnabled)
        loadSave();
    else
        _Bank.tipsBank = _Bank._TIPS_SECOND_CURRENCY;
    logDebug("-APP- entro a EndLoadPlayerPref 3");
    _Events.LoadEvents();
}

} // namespace brinkfall
