/*
 * Runs the main menu's message panel and the two messages told with it. A message switches on
 * backBlockPanel, opens the panel and hands the button an action; that action shows the next page
 * or closes the panel, and the closing action switches backBlockPanel off and lets the game go on.
 * The update message has two pages and ends by giving boosters, the hammer message has one.
 */
#include "game/menus/main_menu.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/analytics/events.h"
#include "game/boosters/booster_inventory.h"
#include "game/machine/machine_script.h"
#include "game/state/bank.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

// The time from the start of the closing clip until the panel is switched off. A wait shorter than
// the clip would cut it off.
constexpr float closingSeconds = 0.3f;
constexpr std::string_view wakeTag = "infoPanelButton";

constexpr std::array textoUpdate{"You can now save Boosters\nto use later on!",
                                 "We've popped one of each\nin your Booster Bank!"};
constexpr std::string_view textoMartilloPrimeravez =
    "Use these Hammers\nto open Piggy Banks!\nCheck your Hammers in\nthe Collections menu!";

void finishUpdateMessage() {
    _Firebaseevento.Evento("Flow_29");
    _CanvasMainmenu.csc->backBlockPanel->active = false;
    // Gives what the second page announces, one more of every booster in the inventory.
    for (InventarioBooster& booster : _Booster.inventario)
        addSaturating(booster.cantidad, 1);
    machine().FlujoInicioJuego();
}

void showSecondUpdatePage() {
    _Firebaseevento.Evento("Flow_27");
    // The panel is already open, so only its content changes and the opening clip does not play
    // again.
    _CanvasMainmenu.UpdateInfoPanel(textoUpdate[1], [] {
        _Firebaseevento.Evento("Flow_28");
        _CanvasMainmenu.CloseInfoPanel(finishUpdateMessage);
    });
}

void finishHammerMessage() {
    _CanvasMainmenu.csc->backBlockPanel->active = false;
    // Takes back the flag that OpenMensajeMartilloPrimeraVez set.
    Estatica.b_OtherGameActionActived = false;
    _Flow.Flow(_Flow.infopanel_mainmenu);
}

} // namespace

void MainMenu::OpenInfoPanel(std::string_view text, Action onButton, float buttonWakesAfter) {
    UpdateInfoPanel(text, std::move(onButton), buttonWakesAfter);
    TarvoMono::PlayAnimation(*csc->panelInfo, infoPanelInClip);
}

void MainMenu::UpdateInfoPanel(std::string_view text, Action onButton, float buttonWakesAfter) {
    // The old action goes at once and the new one comes only after the delay, so a hasty second
    // tap neither repeats the last page's action nor skips the new page.
    TarvoMono::RemoveButtonEvent(*csc->botonPanelinfo);
    csc->textPanelInfo->text = text;
    // Goes back to the plain icon. A caller that wants pictures must therefore ask for them after
    // opening or updating the panel.
    ShowInfoPictures({});
    jobs().restart(wakeTag, buttonWakesAfter, [this, onButton = std::move(onButton)] {
        TarvoMono::SetButtonEventOnce(*csc->botonPanelinfo, onButton);
    });
}

void MainMenu::ShowInfoPictures(std::initializer_list<Picture> pictures) {
    constexpr float pitch = 236;
    csc->infoIcon->active = pictures.size() == 0;
    // Centres the row on 0: two pictures stand at -118 and 118, three at -236, 0 and 236. For an
    // empty list the result is not used, since the loop then places nothing.
    const float first = -pitch * float(pictures.size() - 1) / 2;
    for (size_t i = 0; i < csc->infoPictures.size(); ++i) {
        Image& picture = *csc->infoPictures[i];
        Widget& medallion = *picture.parent();
        medallion.active = i < pictures.size();
        if (!medallion.active)
            continue;
        picture.picture = std::data(pictures)[i];
        medallion.position.x = first + pitch * float(i);
    }
}

void MainMenu::CloseInfoPanel(Action onClosed) {
    csc->panelInfo->animation.play(infoPanelOutClip);
    jobs().after(closingSeconds, [this, onClosed = std::move(onClosed)] {
        // Switched off before onClosed runs, so that an action which opens the panel again is not
        // undone.
        csc->panelInfo->active = false;
        if (onClosed)
            onClosed();
    });
}

void MainMenu::OpenMensajeUpdate() {
    _Firebaseevento.Evento("Flow_26");
    csc->backBlockPanel->active = true;
    OpenInfoPanel(textoUpdate[0], showSecondUpdatePage);
}

void MainMenu::OpenMensajeMartilloPrimeraVez() {
    logDebug("ACTIVAR TUTORIAL MARTILLO");
    Estatica.b_OtherGameActionActived = true;
    csc->backBlockPanel->active = true;
    OpenInfoPanel(textoMartilloPrimeravez, [this] { CloseInfoPanel(finishHammerMessage); });
}

} // namespace brinkfall
