/*
 * Shows a span of texts on one framed panel, with a single OK button that steps through them. The
 * span shrinks from the front with each press, and once it is empty the panel plays its exit,
 * hides and runs the caller's action. The panel must be built before it is shown.
 */
#include "game/tutorial/tutorial_text_panel.h"

#include "game/kit/kit.h"
#include "game/state/services.h"
#include "game/tutorial/tutorial_clips.h"

namespace brinkfall {
namespace {

constexpr float buttonDelay = 0.25f;
constexpr float exitSeconds = 0.233f;

} // namespace

void TutorialTextPanel::build(Place place, std::string buttonName) {
    root_ = &layer(Layer::Tutorial).add(place);
    root_->active = false;
    // The button rides on the frame's foot; the words keep inside it.
    text_ =
        &addPanel(*root_, Place::fill()).content.add<Label>(Place::fill(30, 20, 30, 58), "", type::message.sized(56));
    ok_ = &addTextButton(*root_, Place::bottom(0, -6, 320, 124), std::move(buttonName), "OK").button;
    playOnShow(*ok_, springIn(*ok_, 0.25f));

    root_->animation.add(tutorial_clips::entrance, springIn(*root_));
    root_->animation.add(tutorial_clips::idle, bob(*root_, 5, 3));
    root_->animation.add(tutorial_clips::exit, springOut(*root_, exitSeconds));
}

void TutorialTextPanel::show(TutorialTexts texts, Action done) {
    textsLeft_ = texts;
    done_ = std::move(done);
    // With nothing to show, the exit still runs, so the caller's action is called all the same.
    if (texts.empty())
        return leave();
    TarvoMono::PlayAnimation(*root_, tutorial_clips::entrance);
    root_->animation.queue(tutorial_clips::idle);
    showFirstText();
}

void TutorialTextPanel::showFirstText() {
    text_->text = textsLeft_.front();
    // The button stays away for a quarter of a second on each text, so a quick second press cannot
    // skip one unread.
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
    root_->animation.play(tutorial_clips::exit);
    // The wait equals the length of the exit clip. The action runs last, so it can show the panel
    // again without being hidden by this job.
    jobs().after(exitSeconds, [this] {
        root_->active = ok_->active = false;
        runOnce(done_);
    });
}

} // namespace brinkfall
