/*
 * Builds the share and rating prompts at startup and runs the share prompt from opening to
 * closing. The caller pauses the machine before OpenShare, and closeShare is the one place here
 * that resumes it, whether the player shares or taps the close button. Picture and text come from
 * fotoShare and Estatica, which buildPrompts has to fill first.
 */
#include "game/prompts/share_panel.h"

#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/kit/kit.h"
#include "game/prompts/notice_dialog.h"
#include "game/prompts/rating.h"
#include "game/prompts/rating_view.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {

void CanvasPrompts::buildPrompts() {
    buildSharePopUp();
    // Appends to the shared text in place, so a second call would add the address twice.
    if (const std::string& url = platform().settings.shareUrl; !url.empty())
        Estatica.textshare += "\n" + url;

    // The pointer is set before Awake and Start run, so that the prompt already exists for
    // whatever they trigger.
    _Vostrel.PopUpVostrel = &layer(Layer::Dialogs).add<VostrelUI>(_Vostrel.vostrelStyles);
    _Vostrel.Awake();
    _Vostrel.Start();

    addNoticeDialog("linkNoticeButton", art::icons::info, [] { return platform().links->takeNotice(); });
}

void CanvasPrompts::buildSharePopUp() {
    const Dialog dialog =
        addDialog(layer(Layer::Dialogs),
                  {.title = "TELL A FRIEND", .size = {900, 1000}, .closeName = "shareClose", .hue = Hue::Pink});
    sharePopUp = &dialog.root;
    fotoShare = art::kit::logo;

    addRays(dialog.content, Place::top(0, 240, 620, 620));
    Image& photo = dialog.content.add<Image>(Place::top(0, 230, 700, 322), fotoShare);
    playOnShow(photo, bob(photo));
    addSparkles(dialog.content, Place::top(0, 230, 740, 360));
    dialog.content.add<Label>(Place::top(0, 560, 760, 170),
                              "The pier is more fun together!\nInvite your friends to play.", type::message);

    Button& share = addTextButton(dialog.content, Place::bottom(0, -84, 500, 140), "shareButton", "Share", Hue::Green,
                                  art::icons::share)
                        .button;
    playOnShow(share, pulse(share, 1.04f));
    TarvoMono::SetButtonEvent(share, [this] {
        _Sound.PlayOneShot(Sound::Click);
        DoShare();
    });
    TarvoMono::SetButtonEvent(*dialog.close, [this] {
        _Sound.PlayOneShot(Sound::Click);
        closeShare();
    });
}

void CanvasPrompts::OpenShare() {
    sharePopUp->active = true;
    _Firebaseevento.EventoShowShare();
}

void CanvasPrompts::DoShare() {
    // Closing first means that the machine has been told to resume before the share request goes
    // out.
    closeShare();
    platform().links->share({.title = Estatica.tituloShare,
                             .subject = Estatica.subjectShare,
                             .text = Estatica.textshare,
                             .picture = fotoShare,
                             .fileName = "sharedimg.png"});
    prefs().setInt(alreadySharedKey, 1);
    _Firebaseevento.EventoSelectShare();
}

void CanvasPrompts::closeShare() {
    // The exchange lets only a close that finds the panel open resume the machine; a second call
    // finds false and does nothing.
    if (std::exchange(sharePopUp->active, false))
        play().ResumeGame();
}

} // namespace brinkfall
