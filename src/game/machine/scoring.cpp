/*
 * Pays for the pieces that fall into the front tray and counts those lost at the sides.
 * DestroyCoin is the way in: it sends the piece to the payout for its kind or to the loss, returns
 * it to the pool, and then stores the player's state and the table. The payouts feed shared state
 * such as the tallies, the banks, the experience and the shake bar. Runs of quick tips are
 * counters that a restarted job reads and clears once the tips stop.
 */
#include "game/machine/scoring.h"

#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/pit_effects.h"
#include "game/levels/big_tip.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/announcements.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr std::string_view idleArrowsClip = "anim glow flechas";
constexpr std::string_view winningArrowsClip = "anim glow flechas - tipea counter o charm";
constexpr float arrowsCheerTime = 3;
constexpr float collectedCountDelay = 1.8f;
constexpr float recentCharmTime = 10;
constexpr int silverValue = 2;

void cheerWithArrows() {
    Animation& arrows = machine().cabinet->frontArrows.animation;
    // Only the idle clip gives way, so a piece that falls during the cheer does not start it over.
    // Each piece does put off the return to idle: with pieces at 0 and 2 seconds, the arrows go
    // back at 5.
    if (arrows.isPlaying(idleArrowsClip))
        arrows.play(winningArrowsClip);
    jobs().restart("InterrumpirAnimFlechasMesa", arrowsCheerTime, [&arrows] { arrows.play(idleArrowsClip); });
}

void countCollectedLater(TaskKind kind) {
    // The job has no tag, so several can wait side by side, as when one mystery box gives several
    // charms.
    jobs().after(collectedCountDelay, [kind] { _Announce.taskDone.raise(kind); });
}

void noteCollected(TaskKind kind, std::string_view happyPoint) {
    countCollectedLater(kind);
    _Firebaseevento.Evento(events::happyPoint, happyPoint);
    // Hammers set this flag too. Each new prize starts the 10 seconds over instead of adding a
    // second timer that would clear the flag too soon.
    Estatica.b_CharmGotInLast10Seconds = true;
    jobs().restart("b_CharmGotInLast10Seconds", recentCharmTime, [] { Estatica.b_CharmGotInLast10Seconds = false; });
}

void payCounter(const CoinScript& counter) {
    _Efectos.EfectoFosaMoneda(counter.position());
    ++machine().monedasCorrectas;
    addSaturating(Estatica.GLOBAL_TIPPED_COUNTERS, 1);
    _Announce.taskDone.raise(TaskKind::TipCounter);
    machine().ActivarBigTip();
    // A silver piece is worth 2 Counters and 2 experience instead of 1, and does not advance the
    // Counter trophy here.
    if (counter.silverCoin) {
        machine().TipSilver();
    } else {
        machine().CheckLevelUp(1);
        machine().AddCounters(1);
        machine().AgregarProgresoAchievement(Tipos_trofeos::Counter_collector, 1);
    }
    machine().LoadShakeBar(1);
    _Sound.PlayOneShot(Sound::CoinWon);
}

// Unlike a plain Counter, a giant does not count toward a big tip and raises no task.
void payGiant(const CoinScript& giant) {
    _Efectos.EfectoFosaMoneda(giant.position());
    _Sound.PlayOneShot(Sound::CoinWon);
    ++machine().monedasCorrectas;
    addSaturating(Estatica.GLOBAL_TIPPED_BIGCOUNTER, 1);
    machine().AddCounters(_Bigcounter._BIG_COUNTER_COUNTER_ADD);
    machine().CheckLevelUp(_Bigcounter._BIG_COUNTER_EXP_ADD);
    machine().LoadShakeBar(1);
}

void paySpecialCounter(const CoinScript& piece) {
    _Sound.PlayOneShot(Sound::CoinWon);
    if (piece.specialCounterActivado == SpecialCounterKind::Tip)
        _Efectos.EfectoFosaTip(piece.position());
    else
        _Efectos.EfectoFosaSpecialCounter(piece.position());
    addSaturating(Estatica.GLOBAL_TIPPED_SPECIALCOUNTER, 1);
    // A piece of this kind must carry its SpecialCounterKind, because value() throws on an empty
    // optional.
    machine().CollectSpecialCounter(piece.specialCounterActivado.value());
    machine().LoadShakeBar(1);
}

void openMysteryBox(const CoinScript& box) {
    _Efectos.EfectoFosaSpecialCounter(box.position());
    _Sound.PlayOneShot(Sound::PrizeWon);
    // Read once, before the loop, so all the draws come from the families unlocked when the box
    // fell. The draws are independent, and one box may give the same charm twice.
    const auto families = _Charm.GetUnlockedCharms();
    for (int i = 0; i < _Mysterybox.randomCharmsMysteryBox; ++i) {
        const int id = rng().pick(families).id;
        const auto color = CharmColor(rng().range(0, charmColorCount));
        _Charm.SumarColorACharm(id, color);
        // Charm ids count from 1 and the list from 0: id 5 is the family at index 4, and
        // MysteryCharm carries the 4.
        machine().CheckCharmLevelUp(_Charm.actualCharmsLevel[id - 1], false, MysteryCharm{id - 1, color});
        countCollectedLater(TaskKind::Charm);
    }
    canvas().PaintCharmPanel();
}

void payCharm(const CoinScript& charm) {
    // The box travels as a charm with a reserved id and must leave here, before that id is booked
    // as a family's. It adds nothing to the global charm tally.
    if (charm.charmActivado == mysteryBoxCharmId)
        return openMysteryBox(charm);
    _Efectos.EfectoFosaCharm(charm.position());
    addSaturating(Estatica.GLOBAL_TIPPED_CHARM, 1);
    // The color is booked first, so that the level check below runs on the new total.
    _Charm.SumarColorACharm(charm.charmActivado, charm.charmColor);
    if (charm.charmColor == CharmColor::Pink)
        machine().AgregarProgresoAchievement(Tipos_trofeos::Rare_Charm_collector, 1);
    _Charm.CheckCharmLevelWithCharm(charm);
    machine().LoadShakeBar(1);
    _Sound.PlayOneShot(Sound::PrizeWon);
    canvas().PaintCharmPanel();
    noteCollected(TaskKind::Charm, "CharmTip");
}

void payHammer(const CoinScript& hammer) {
    _Efectos.EfectoFosaCharm(hammer.position());
    addSaturating(Estatica.GLOBAL_TIPPED_MARTILLOS, 1);
    _Martillos.SumarColor(hammer.martilloActivado.value());
    _Martillos.CheckMartillos(hammer);
    machine().LoadShakeBar(1);
    _Sound.PlayOneShot(Sound::PrizeWon);
    noteCollected(TaskKind::Hammer, "HammerTip");
}

void pay(const CoinScript& piece) {
    ++machine().piecesWon;
    cheerWithArrows();
    // Without a default, a compiler that warns about switches can point out a new PieceKind that
    // has no payout.
    switch (piece.kind) {
    case PieceKind::Counter: return payCounter(piece);
    case PieceKind::Giant: return payGiant(piece);
    case PieceKind::Charm: return payCharm(piece);
    case PieceKind::SpecialCounter: return paySpecialCounter(piece);
    case PieceKind::Hammer: return payHammer(piece);
    }
}

void tryToSaveCharm(int id, CharmColor color) {
    const float chance = _Charm.chanceSaveCharmFromGutterBonus;
    // The chance is a percentage: at 25, a draw of 20 saves the charm and a draw of 60 loses it.
    // Zero is tested apart, because a draw of exactly 0 is not above it and would save the charm.
    if (chance == 0 || rng().range(0.f, 100.f) > chance)
        return machine().AgregarProgresoAchievement(Tipos_trofeos::Butter_Fingers, 1);
    machine().AgregarProgresoAchievement(Tipos_trofeos::Charm_Saver, 1);
    // The rescued charm is owed as a piece to drop, with its id and color in one code, and is not
    // added to the bank here.
    _Drop.owe(OwedPiece::RescuedCharm, charmCode(id, color));
}

void lose(const CoinScript& piece) {
    ++machine().monedasFalladas;
    // Plain and giant Counters are lost without a sound.
    if (!piece.normalCoin() && !piece.bigcoin())
        _Sound.PlayOneShot(Sound::PrizeLost);
    if (piece.charm() && piece.charmActivado != mysteryBoxCharmId)
        tryToSaveCharm(piece.charmActivado, piece.charmColor);
}

} // namespace

void MachineScoring::DestroyCoin(CoinScript& piece, CoinCollector collector) {
    piece.alive = false;
    if (collector == CoinCollector::Frente)
        pay(piece);
    else
        lose(piece);
    // The payout reads the piece's position, kind and color, so the piece may go back to the pool
    // only after it.
    _Pool.Reincorporar(piece);
    piece.Destruir();
    machine().SaveGame();
    // An empty table leaves the snapshot alone, and the last piece would be paid again after a restart.
    if (_Pool.ingameCoins.empty())
        prefs().setString(keys::tableSnapshot, "");
    machine().SaveGamePhysics();
}

void MachineScoring::TipSilver() {
    machine().CheckLevelUp(silverValue);
    machine().LoadShakeBar(silverValue);
    AddCounters(silverValue);
    _Firebaseevento.EventoEarn(currency_names::counter, silverValue, "Tip Special Counter Silver");
}

void MachineScoring::ActivarBigTip() {
    ++tipContinuo;
    // Each tip starts the wait over, so a run ends only after a full pause. At 1.2 seconds, tips
    // at 0, 1 and 2 seconds form one run of 3, which closes at 3.2.
    jobs().restart("BigTip", delayBigTip, [this] {
        const int run = std::exchange(tipContinuo, 0);
        // A heap may tip by itself as play begins, and the cheer is for what the player's drops have done.
        const bool playerHasDropped = machine().monedasLanzadas > 0;
        // The run is at least 1 here, since the job is set only after a tip is counted, so the
        // index cannot fall below 0. A run that reached the big tip gets no small cheer, having
        // had its event already.
        if (playerHasDropped && run < _Bigtip._NUMBER_BIG_TIP && run <= std::ssize(canvas().counters))
            canvas().counters[run - 1]->animation.play();
    });
    // The test for equality fires the event once in a run: with a limit of 10, the tenth tip
    // brings it and the eleventh does not.
    if (tipContinuo != _Bigtip._NUMBER_BIG_TIP)
        return;
    _Bigtip.DropEvent();
    canvas().AddPoolAnimacion(Toast::BigTipEvent);
    machine().AgregarProgresoAchievement(Tipos_trofeos::Big_Tipper, 1);
    _Firebaseevento.Evento(events::happyPoint, "BigTip");
}

void MachineScoring::ActivarTipColect() {
    ++tipColectContinuo;
    jobs().restart("TipColect", delayTipColect, [this] {
        const auto& cheers = canvas().tipRuns;
        // A run longer than the list gets the last cheer: with 5 cheers, a run of 8 plays index 4.
        // The list must not be empty, or the index would wrap around.
        cheers[std::min<size_t>(std::exchange(tipColectContinuo, 0), cheers.size()) - 1]->animation.play();
    });
}

void MachineScoring::AddCounters(int cantidad) {
    if (cantidad <= 0)
        return;
    addSaturating(_Bank.counterBank, cantidad);
    canvas().ganaCounter->animation.play();
}

void MachineScoring::AddTips(int cantidad) {
    addSaturating(_Bank.tipsBank, cantidad);
    if (cantidad > 0)
        canvas().ganaTip->animation.play();
}

} // namespace brinkfall
