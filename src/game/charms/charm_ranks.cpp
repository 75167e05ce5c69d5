#include "game/charms/charm_ranks.h"

#include "engine/ui/image.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"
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
    canvas().charmCollected_mysteryBox.setCharm(mystery->familyIndex * charmColorCount + indexOf(mystery->color));
    canvas().AddPoolAnimacion(Toast::CharmCollectedMysteryBox);
}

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

void showFamilyCompleteWhenFree(int id) {
    const auto tryToShow = [id] {
        if (!_Flow.EstaLibreDePausas())
            return;
        jobs().kill(familyCompleteTag);
        playFamilyCompleteShow(id);
    };
    jobs().kill(familyCompleteTag);
    jobs().repeat(0, retryDelay, Jobs::forever, tryToShow, familyCompleteTag);
}

/// A family's first rank-ups stop the machine for a show; later ones make do with a toast and the badge.
void announceRankUp(const Charm& family) {
    FamiliaCompletaCharmVariable* shows = Estatica.GetFamiliaStat(family.id);
    if (shows && shows->vecesMostradoFamiliaCompleta < _Charm._LIMIT_SHOW_FAMILY_COMPLETE_LEVEL) {
        ++shows->vecesMostradoFamiliaCompleta;
        machine().SaveGame();
        showFamilyCompleteWhenFree(family.id);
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
    if (!onlyCheck && before.level >= _Charm.GetCharmLevelSegunColor(before.id))
        return announceCharm(mystery);
    const Charm family = _Charm.GetCharmByID(before.id);
    const int rank = _Charm.CorregirNivelMenorDelCharm(family.id);
    if (!onlyCheck)
        announceRankUp(family);
    _Charm.CharmHabilidad(family, rank);
}

} // namespace brinkfall
