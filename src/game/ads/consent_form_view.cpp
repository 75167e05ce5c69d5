/*
 * Builds the consent dialog once and reuses it for each question. The platform finds it through
 * `platform().consentForm`, set while this object lives, and calls `ask`, which keeps the answer
 * callback and opens the dialog. Either button closes the dialog and passes on its own fixed yes
 * or no.
 */
#include "game/ads/consent_form_view.h"

#include "game/kit/kit.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {

ConsentFormView::ConsentFormView()
    : dialog_(addDialog(layer(Layer::System), {.title = "YOUR PRIVACY", .size = {900, 1240}, .hue = Hue::Blue})) {
    platform().consentForm = this;
    Widget& content = dialog_.content;
    addRays(content, Place::top(0, 170, 480, 480));
    Image& shield = content.add<Image>(Place::top(0, 170, 260, 260), art::icons::privacy);
    playOnShow(shield, bob(shield));
    content.add<Label>(Place::top(0, 380, 780, 80), "May we show you ads?", type::title.sized(62));
    content.add<Label>(Place::top(0, 545, 760, 220),
                       "They are the game's own, and nothing about you leaves this device. Without ads there are no "
                       "video rewards. You can change your mind in Settings.",
                       type::body.sized(38));
    addAnswer(-270, "consentAccept", "Allow ads", Hue::Green, true);
    addAnswer(-100, "consentDecline", "No thanks", Hue::Purple, false);
}

ConsentFormView::~ConsentFormView() {
    platform().consentForm = nullptr;
}

void ConsentFormView::ask(std::function<void(bool)> answer) {
    answer_ = std::move(answer);
    dialog_.root.active = true;
}

// `y` counts upwards from the foot as a negative number: -270 and -100 lie 170 apart, which leaves
// 30 between two buttons 140 high.
void ConsentFormView::addAnswer(float y, std::string name, std::string text, Hue hue, bool allows) {
    const Place place = Place::bottom(0, y, 620, 140);
    Button& button = addTextButton(dialog_.content, place, std::move(name), std::move(text), hue).button;
    TarvoMono::SetButtonEvent(button, [this, allows] {
        // The exchange closes the dialog and tells whether it was open, so a second press before
        // it disappears gives no second answer.
        if (std::exchange(dialog_.root.active, false))
            answer_(allows);
    });
}

} // namespace brinkfall
