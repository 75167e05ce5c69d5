/*
 * Shows a list of texts one by one in a panel that springs in, bobs while it waits and springs
 * out. build must run before show, because it makes the widgets and the clips that the other
 * methods use. Each press of OK drops the text just read, and after the last one the panel leaves
 * and `done` runs.
 */
#include "game/claw/tutorial_text_panel.h"

#include "game/kit/kit.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr std::string_view entranceClip = "tutorial-paneltexto-entra";
constexpr std::string_view restingClip = "tutorial-estatica";
constexpr std::string_view exitClip = "tutorial-paneltexto-sale";

// OK stays hidden this long after each new text, so a hasty double press cannot skip one.
constexpr float buttonDelay = 0.25f;
// Sets both the exit clip's length and the wait before the panel is switched off; they must agree.
constexpr float exitSeconds = 0.233f;

} // namespace

void TutorialTextPanel::build(Place place, std::string buttonName) {
    root_ = &layer(Layer::Tutorial).add(place);
    root_->active = false;
    addPanel(*root_, Place::fill());
    text_ = &root_->add<Label>(Place::fill(50, 40, 50, 90), "", type::message.sized(56));
    ok_ = &addTextButton(*root_, Place::bottom(0, -6, 320, 124), std::move(buttonName), "OK").button;
    playOnShow(*ok_, springIn(*ok_, 0.25f));

    root_->animation.add(entranceClip, springIn(*root_));
    root_->animation.add(restingClip, bob(*root_, 5, 3));
    root_->animation.add(exitClip, springOut(*root_, exitSeconds));
}

void TutorialTextPanel::show(TutorialTexts texts, Action done) {
    textsLeft_ = texts;
    done_ = std::move(done);
    // With no texts, `done` still runs, after the usual exit time.
    if (texts.empty())
        return leave();
    TarvoMono::PlayAnimation(*root_, entranceClip);
    root_->animation.queue(restingClip);
    showFirstText();
}

void TutorialTextPanel::showFirstText() {
    text_->text = textsLeft_.front();
    ok_->active = false;
    jobs().after(buttonDelay, [this] { ok_->active = true; });
    TarvoMono::SetButtonEventOnce(*ok_, [this] {
        textsLeft_ = textsLeft_.subspan(1);
        if (textsLeft_.empty())
            leave();
        else
            showFirstText();
    });
}

void TutorialTextPanel::leave() {
    root_->animation.play(exitClip);
    jobs().after(exitSeconds, [this] {
        root_->active = ok_->active = false;
        runOnce(done_);
    });
}

} // namespace brinkfall
