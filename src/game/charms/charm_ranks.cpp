/*
 * Decides what a new charm leads to: a toast, or a rank-up with its power and perhaps a show that
 * stops the machine. A show is first recorded in _Owed and saved, then a repeating job waits until
 * the machine is free and plays it. The pop-up's button leads to setShown(), which pays the record
 * and starts the wait for the next one. As the records are what drives it, resumeSetShows() can
 * pick up after a restart.
 */
#include "game/charms/charm_ranks.h"

#include "engine/ui/image.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"
#include "game/state/owed.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {
namespace {

constexpr std::string_view familyCompleteTag = "FAMILYCOMPLETE";
constexpr float retryDelay = 0.2f;
constexpr float cheerSeconds = 2.6f;

void announceCharm(std::optional<MysteryCharm> mystery) {
    if (!mystery)
        return canvas().AddPoolAnimacion(Toast::CharmCollected);
    // Family index and colour in one number: with four colours, family 3 and colour 2 give 14.
    canvas().charmCollected_mysteryBox.setCharm(mystery->familyIndex * charmColorCount + indexOf(mystery->color));
    canvas().AddPoolAnimacion(Toast::CharmCollectedMysteryBox);
}

// The cover is up but transparent while the toast and the sound play, and goes when the pop-up
// arrives 2.6 s later.
void playFamilyCompleteShow(int id) {
    Estatica.b_OtherGameActionActived = true;
    Image& cover = *canvas().tapadorUniversal;
    cover.color.a = 0;
    cover.active = true;
    machine().PauseGame();
    canvas().AddPoolAnimacion(Toast::FullCharmSet);
    _Sound.PlayOneShot(Sound::CharmSetComplete);
    jobs().after(cheerSeconds, [id, &cover] {
        canvas().ActivarPanelFamilyCompleteCharms(id);
        cover.active = false;
    });
}

/// The oldest set whose show is owed, or 0.
int firstOwedSet() {
    // Zero stands for "none", so this relies on no family having that id.
    const auto owed = _Owed.of(OwedKind::SetPresentation);
    return owed.empty() ? 0 : owed.front()->what;
}

/// Shows the sets whose shows are owed, one at a time, each when the machine is free.
void showOwedSetsWhenFree() {
    // The tag keeps a second wait from starting beside the first, which would play two shows.
    if (jobs().isPending(familyCompleteTag) || firstOwedSet() == 0)
        return;
    // Tries at once and then every 0.2 s, until the job ends itself.
    jobs().repeat(
        0, retryDelay, Jobs::forever,
        [] {
            if (!_Flow.EstaLibreDePausas())
                return;
            // Stops the wait before the show, so one wait plays one set. The list is then read
            // again, since the record may have been paid in the meantime.
            jobs().kill(familyCompleteTag);
            if (const int id = firstOwedSet())
                playFamilyCompleteShow(id);
        },
        familyCompleteTag);
}

int owedShowsOf(int id) {
    return int(std::ranges::count(_Owed.of(OwedKind::SetPresentation), id, &Owed::what));
}

/// A family's first rank-ups stop the machine for a show; later ones make do with a toast and the badge.
void announceRankUp(const Charm& family) {
    const FamiliaCompletaCharmVariable* shows = Estatica.GetFamiliaStat(family.id);
    // Shows still owed count as if seen. With a limit of 3, one seen and one owed leave room for
    // one more; one seen and two owed do not. A family without statistics gets the toast.
    if (shows &&
        shows->vecesMostradoFamiliaCompleta + owedShowsOf(family.id) < _Charm._LIMIT_SHOW_FAMILY_COMPLETE_LEVEL) {
        // Owed with the rank, until the player has seen it.
        _Owed.owe({.kind = OwedKind::SetPresentation, .what = family.id});
        // The rank has been corrected by now, so rank and owed show go into the same save.
        machine().SaveGame();
        showOwedSetsWhenFree();
    } else {
        canvas().AddPoolAnimacion(Toast::FullCharmSet);
        _Events.CharmCollectedEvent(family.id);
    }
    _Firebaseevento.Evento(events::charmSetComplete, family.name);
}

} // namespace

void MachineCharms::CheckCharmLevelUp(CharmLevel before, bool onlyCheck, std::optional<MysteryCharm> mystery) {
    if (!onlyCheck)
        Estatica._tutorial->tutorialTipCharm();
    // No rank-up if the colours are worth no more than the rank held before. A bare check skips
    // this exit, because after a sale the rank may have to go down.
    if (!onlyCheck && before.level >= _Charm.GetCharmLevelSegunColor(before.id))
        return announceCharm(mystery);
    const Charm family = _Charm.GetCharmByID(before.id);
    // Comes before the announcement, which saves the game.
    const int rank = _Charm.CorregirNivelMenorDelCharm(family.id);
    if (!onlyCheck)
        announceRankUp(family);
    _Charm.CharmHabilidad(family, rank);
}

// Without an owed record nothing is counted, so a repeated call for the same show does no harm.
void MachineCharms::setShown(int id) {
    const auto owed = _Owed.of(OwedKind::SetPresentation);
    const auto record = std::ranges::find(owed, id, &Owed::what);
    if (record == owed.end())
        return;
    _Owed.pay((*record)->id);
    if (FamiliaCompletaCharmVariable* shows = Estatica.GetFamiliaStat(id))
        ++shows->vecesMostradoFamiliaCompleta;
    // Saved after both steps, so the payment and the count are stored together.
    machine().SaveGame();
    showOwedSetsWhenFree();
}

void MachineCharms::resumeSetShows() {
    showOwedSetsWhenFree();
}

} // namespace brinkfall
