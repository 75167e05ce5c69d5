/*
 * Shows the hammers owned against each piggy bank's price, takes the price, grants the prize and
 * times the breaking scene. OpenPremio settles price and prize at once through CobrarPremio and
 * grantPiggyPrize; the timeline that follows only presents what is already granted. The hammer
 * counts in _Martillos are the shared state, and PaintPanel copies them to the widgets, so it has
 * to run after a change. The widgets are reached through csc, which the view's constructor sets
 * before it calls SetEventosBotones.
 */
#include "game/piggy_banks/piggy_bank_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ads/ad_policy.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/cards/cards.h"
#include "game/hud/presentations.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"
#include "game/menus/main_menu.h"
#include "game/piggy_banks/hammers.h"
#include "game/piggy_banks/piggy_prizes.h"
#include "game/state/bank.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

struct Piggy {
    std::string_view info;
    std::string_view eventName;
    std::string_view eventReward;
    float seconds; ///< From the press to the end of its presentation.
};
// Looked up by the index of PiggyKind, so the rows must keep its order. Each length has to outlast
// the cheering, which starts at 4.2 s with confetti for 3.3 s and so ends at 7.5 s; the shortest
// row lasts 8.566 s.
constexpr std::array<Piggy, piggyKindCount> piggies{{
    {"A Piggy Bank with a random Charm!", "standard piggy", "Charm", 8.566f},
    {"This Piggy has a Booster for you!\n+1 Card", "booster piggy", "Booster, hammers", 8.566f},
    {"This rare breed contains a Rare Pink Charm !\n+1 Card", "charming piggy", "Rare charm, hammers", 8.566f},
    {"This Piggy drops you\ninto the Drop Zone game!\n+1 Card", "drop zone piggy", "Mini game, hammers", 8.766f},
    {"Lucky here has a ticket for the Varuv Avi game!\n+1 Card", "lucky piggy", "Claw game, hammers", 9.566f},
}};
constexpr std::array tutorialText{
    "Welcome to the Piggy Bank!\nPiggy Banks contain great prizes.\nYou open them with Hammers.",
    "Collect Hammers that drop onto the Machine,\nand combine them to break open the Piggy Banks!\n"
    "Here's a free one to get you started!"};
// The lesson waits longer than other messages before its button answers.
constexpr float tutorialWakesAfter = 0.8f;
constexpr int badgeNew = 1;
constexpr int badgeSeen = 2;

CanvasPiggybankController& view() {
    return *_CanvasPiggybank.csc;
}

Action withClick(Action action) {
    return [action = std::move(action)] {
        _Sound.SonidoClickBoton();
        action();
    };
}

void highlightFreePiggy(bool show) {
    view().piggybankTapadorTutorialA->active = view().piggybankTapadorTutorialB->active = show;
}

// Adds the green part of the Standard price to the hammers already owned instead of replacing
// them. The repaint lifts the tutorial's shade and refreshes the OPEN buttons.
void giveFreePiggy() {
    const auto green = indexOf(HammerColor::Green);
    addSaturating(_Martillos.coloresMartillosDinamico[green],
                  _Martillos.martillosMatrix[indexOf(PiggyKind::Standard)][green]);
    highlightFreePiggy(true);
    _CanvasPiggybank.PaintPanel();
}

void finishHammerVideo(bool earned) {
    if (earned) {
        _Animation.GotHammerAnimation([] {
            _Martillos.SumarColor(HammerColor::Green);
            _CanvasPiggybank.PaintPanel();
        });
    }
    // Runs whether or not the video earned its hammer.
    adPolicy().returnFromAd();
}

void cheer(PiggyKind kind) {
    _Animation.PiggyBankRewardAnimation(indexOf(kind));
    _Animation.ConfettiAnimation(0);
    if (kind != PiggyKind::Standard)
        _Animation.ConfettiAnimation(1);
}

// For a side game the panel gives way to the main menu before the game opens by its record. For
// the other kinds sideGame is 0 and is not read.
void finishBreaking(PiggyKind kind, int sideGame) {
    _CanvasMainmenu.EnableMainMenu(true);
    _CanvasPiggybank.EnablePanel(true);
    view().piggyBankObject->active = false;
    if (kind == PiggyKind::DropZone) {
        _Flow.Flow(_Flow.piggybank_mainmenu);
        machine().openPlinko(sideGame);
    } else if (kind == PiggyKind::Lucky) {
        _Flow.Flow(_Flow.piggybank_mainmenu);
        machine().openClaw(sideGame);
    }
    const Piggy& piggy = piggies[indexOf(kind)];
    _Firebaseevento.EventoOpenPiggyBank(piggy.eventName, piggy.eventReward);
}

} // namespace

void PiggyBankPanel::SetEventosBotones() {
    TarvoMono::SetButtonEvent(*csc->infoPanelCerrar, withClick([] { view().EnableInfoPanel(false); }));
    TarvoMono::SetButtonEvent(*csc->botonAtras, withClick([] { _Flow.Flow(_Flow.piggybank_mainmenu); }));
    TarvoMono::SetButtonEvent(*csc->botonRewardVideoMartilloVerde, withClick([] {
        view().botonRewardVideoMartilloVerde->active = false;
        adPolicy().MuestraVideoReward(finishHammerVideo);
    }));
    for (int kind = 0; kind < piggyKindCount; ++kind) {
        // The index is captured by value, so each button keeps its own row after the loop has
        // moved on.
        TarvoMono::SetButtonEvent(*csc->chanchos[kind].open, withClick([this, kind] { OpenPremio(PiggyKind(kind)); }));
        TarvoMono::SetButtonEvent(*csc->chanchos[kind].info, withClick([kind] {
            // Filled before it is shown, so that the previous piggy's contents do not appear.
            view().ShowInside(PiggyKind(kind), piggies[kind].info);
            view().EnableInfoPanel(true);
        }));
    }
}

void PiggyBankPanel::OpenPanel() {
    _Firebaseevento.EventoVisitPiggyBank();
    PaintPanel();
    EnablePanel(true);
}

void PiggyBankPanel::OpenPanelTutorial() {
    _Firebaseevento.EventoVisitPiggyBank();
    EnablePanel(true);
    PaintPanelTutorial();
}

void PiggyBankPanel::EnablePanel(bool show) {
    if (show) {
        _Events.PiggybankPanelOpened();
    } else {
        // Badges {1, 0, 2, 1, 0} become {2, 0, 2, 2, 0} here; the check below then zeroes those
        // whose price the player cannot pay.
        auto& badges = _CanvasNotificacion.notificacionesPiggybankArray;
        std::replace(badges.begin(), badges.end(), badgeNew, badgeSeen);
        CheckPremioDisponible();
    }
    csc->piggybankPanel->active = show;
}

void PiggyBankPanel::PaintPanel() {
    csc->EnableInfoPanel(false);
    csc->piggybankTapador->active = false;
    csc->botonRewardVideoMartilloVerde->active = adPolicy().EstaListoVideoReward();
    const auto& owned = _Martillos.coloresMartillosDinamico;
    for (int color = 0; color < hammerColorCount; ++color)
        csc->SetCantidadMartillo(color, owned[color]);
    for (int kind = 0; kind < piggyKindCount; ++kind) {
        for (int color = 0; color < hammerColorCount; ++color)
            csc->setPrice(kind, color, owned[color], _Martillos.martillosMatrix[kind][color]);
        csc->EnableBotonPiggy(kind, _Martillos.canAfford(PiggyKind(kind)));
    }
}

void PiggyBankPanel::PaintPanelTutorial() {
    // Must come first: PaintPanel switches the shade off and may show the video button, and both
    // are overruled below.
    PaintPanel();
    csc->botonRewardVideoMartilloVerde->active = false;
    csc->piggybankTapador->active = true;
    _CanvasMainmenu.OpenInfoPanel(
        tutorialText[0],
        [] {
            _CanvasMainmenu.UpdateInfoPanel(
                tutorialText[1], [] { _CanvasMainmenu.CloseInfoPanel(giveFreePiggy); }, 0);
        },
        tutorialWakesAfter);
}

void PiggyBankPanel::OpenPremio(PiggyKind kind) {
    // A second press while a piggy bank is breaking is ignored, so one opening cannot be charged
    // twice.
    if (csc->piggyBankObject->active || !_Martillos.canAfford(kind))
        return;
    highlightFreePiggy(false);
    CobrarPremio(kind);
    const PiggyPrize prize = grantPiggyPrize(kind);
    // EnablePanel does not repaint, so the labels must be right before the panel goes:
    // finishBreaking brings it back as it was left.
    PaintPanel();

    _CanvasMainmenu.EnableMainMenu(false);
    // Checks the badges again, now with the hammers that the prize paid back; the check in
    // CobrarPremio ran before they were added.
    EnablePanel(false);
    _Sound.PlayOneShot(Sound::PiggyBankBreak);
    csc->startBreaking(kind);
    // The steps run after this method has returned, so they hold copies of the prize and the kind.
    jobs().timeline({{CanvasPiggybankController::breaksAt, [prize] { view().reveal(prize); }},
                     {CanvasPiggybankController::cheersAt, [kind] { cheer(kind); }},
                     {piggies[indexOf(kind)].seconds, [kind, prize] { finishBreaking(kind, prize.sideGame); }}});
}

// Subtracts without a check: the caller must have asked canAfford, or a count would drop below
// zero.
void PiggyBankPanel::CobrarPremio(PiggyKind kind) {
    for (int color = 0; color < hammerColorCount; ++color)
        _Martillos.coloresMartillosDinamico[color] -= _Martillos.martillosMatrix[indexOf(kind)][color];
    _Martillos.SaveMartillos();
    CheckPremioDisponible();
}

void PiggyBankPanel::CheckPremioDisponible() {
    for (int kind = 0; kind < piggyKindCount; ++kind) {
        if (_Martillos.canAfford(PiggyKind(kind)))
            _Events.PiggybankDisponible(PiggyKind(kind));
        else
            _CanvasNotificacion.notificacionesPiggybankArray[kind] = 0;
    }
}

} // namespace brinkfall
