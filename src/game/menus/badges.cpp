/*
 * Keeps what the player has not seen yet, stores it as three comma lists and turns it into icons
 * that are on or off. AddNotificacion and CleanNotificacion change one kind of mark, then save and
 * repaint. PintarNotificaciones is where the icons are decided, from the counts, the two arrays,
 * the cards' own flags and the player's level. Load reads the lists back and ends with a repaint.
 */
#include "game/menus/badges.h"

#include "engine/core/numbers.h"
#include "engine/ui/widget.h"
#include "game/menus/sub_menus.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/preferences.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view countersKey = "notificacionesCadena";
constexpr std::string_view categoriesKey = "notificacionesCategoriaCartas";
constexpr std::string_view piggyBanksKey = "notificacionesPiggybankArray";

constexpr int noCharm = -1;
constexpr int newPiggyBank = 1;

/// The values under `countersKey`, in their stored order.
template <class Module>
auto storedCounters(Module& badges) {
    // This order is the storage format: moving an entry would make existing saves load into the
    // wrong counters. It is a template so that the const Save and the writing Load share the one
    // list.
    return std::array{&badges.notificacionesTrofeos, &badges.notificacionesGarra,  &badges.notificacionesPiggybank,
                      &badges.notificacionesCartas,  &badges.notificacionesCharms, &badges.lastEventCharmIndex};
}

// An icon stays null until its panel is built, so a repaint before that passes over it.
void show(Widget* icon, bool on) {
    if (icon)
        icon->active = on;
}

} // namespace

// The index matters only for piggy banks and card categories, where at() throws if it is outside
// the array.
void Badges::AddNotificacion(Badge badge, int index) {
    switch (badge) {
    case Badge::Trofeos: addSaturating(notificacionesTrofeos, 1); break;
    case Badge::Garra: addSaturating(notificacionesGarra, 1); break;
    case Badge::Charms: addSaturating(notificacionesCharms, 1); break;
    case Badge::Piggybank:
        // Only 0 moves to 1. A bank that was already seen, state 2, stays so, and reporting it
        // again does not light its badge anew.
        if (int& state = notificacionesPiggybankArray.at(size_t(index)); state == 0)
            state = newPiggyBank;
        break;
    case Badge::CategoriaCarta: notificacionesCategoria.at(size_t(index)) = 1; break;
    case Badge::Cartas: break; // Follows the cards' own flags.
    }
    Save();
    PintarNotificaciones();
}

void Badges::CleanNotificacion(Badge badge, int index) {
    switch (badge) {
    case Badge::Trofeos: notificacionesTrofeos = 0; break;
    case Badge::Garra: notificacionesGarra = 0; break;
    case Badge::Charms:
        notificacionesCharms = 0;
        lastEventCharmIndex = noCharm;
        break;
    case Badge::Piggybank: notificacionesPiggybank = 0; break;
    case Badge::CategoriaCarta: notificacionesCategoria.at(size_t(index)) = 0; break;
    case Badge::Cartas: break;
    }
    Save();
    PintarNotificaciones();
}

void Badges::PintarNotificaciones() {
    // These two are worked out first because the tests below read them.
    notificacionesCartas = _Cartas.hasUnseenCard();
    notificacionesPiggybank = std::ranges::count(notificacionesPiggybankArray, newPiggyBank) > 0;

    const bool trophies = notificacionesTrofeos > 0;
    // The count is kept even while the level is too low, so the badge lights at the first repaint
    // after the claw is unlocked.
    const bool claw = notificacionesGarra > 0 && levelIndex() >= unlockLevelIndex(Feature::Garra);
    const bool cards = notificacionesCartas > 0 || std::ranges::max(notificacionesCategoria) > 0;
    const bool charms = notificacionesCharms > 0;
    const bool piggyBanks = notificacionesPiggybank > 0;

    show(icons.iconoBotonChallenge, trophies);
    show(icons.iconoSubmenuTrofeos, trophies);
    show(icons.iconoBotonGames, claw);
    show(icons.iconoSubmenuJuegoGarra, claw);
    // The collection button leads to three sub-menus and is lit if one of them has something new.
    show(icons.iconoBotonColeccion, cards || charms || piggyBanks);
    show(icons.iconoSubmenuCartas, cards);
    show(icons.iconoSubmenuCharms, charms);
    show(icons.iconoSubmenuPiggybank, piggyBanks);
    for (int category = 0; category < cardCategoryCount; ++category)
        show(icons.iconosPanelCartasCategorias[category],
             notificacionesCategoria[category] > 0 || _Cartas.hasUnseenCard(category));
}

void Badges::Save() const {
    std::vector<int> counters;
    for (const int* counter : storedCounters(*this))
        counters.push_back(*counter);
    prefs().setString(countersKey, commaList(counters));
    prefs().setString(categoriesKey, trailingCommaList(notificacionesCategoria));
    prefs().setString(piggyBanksKey, trailingCommaList(notificacionesPiggybankArray));
}

void Badges::Load() {
    if (const auto text = storedText(countersKey)) {
        const auto counters = storedCounters(*this);
        const auto items = split(*text, ',');
        for (size_t i = 0; i < std::min(items.size(), counters.size()); ++i) {
            const auto value = parseNumber<int>(items[i]);
            // A bad item is warned of and leaves its counter as it was. Only the charm id may be
            // -1: "2,-1,0,0,1,-1" sets 2 trophies, refuses the claw's -1 and accepts the last one.
            if (value && *value >= (counters[i] == &lastEventCharmIndex ? noCharm : 0))
                *counters[i] = *value;
            else
                warnOfBadValue(countersKey, items[i]);
        }
        // Older saves end before the charm.
        if (items.size() != counters.size())
            lastEventCharmIndex = 0;
    }
    loadCommaList(categoriesKey, notificacionesCategoria);
    loadCommaList(piggyBanksKey, notificacionesPiggybankArray);
    // Has to follow both arrays, as it replaces the loaded piggy bank and card values with ones
    // worked out afresh.
    PintarNotificaciones();
}

} // namespace brinkfall
