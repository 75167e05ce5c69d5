// A lesson's message, from its entrance to its exit.
#include "game/tutorial/tutorial.h"

#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "game/tutorial/lesson_texts.h"
#include "game/tutorial/tutorial_clips.h"
#include "game/tutorial/tutorial_view.h"

namespace brinkfall {
namespace {

constexpr std::string_view idleTag = "lessonIdle";
constexpr float tipsMessageDelay = 0.35f;
constexpr float afterQuestionDelay = 1.5f;

// The panel is held by reference until the delayed job runs, so it must outlive the delay. The
// shared tag lets a later clip restart the wait instead of leaving two idle starts pending.
void playThenIdle(Widget& panel, std::string_view clip, std::string_view idleClip, float delay) {
    TarvoMono::PlayAnimation(panel, clip);
    jobs().restart(idleTag, delay, [&panel, idleClip] { panel.animation.play(idleClip); });
}

// The pending idle is killed first, or it could start in the middle of the exit clip.
void playExit(Widget& panel, std::string_view clip, Action gone) {
    jobs().kill(idleTag);
    TarvoMono::PlayAnimation(panel, clip, std::move(gone));
}

} // namespace

// Needs lesson_ to be set, since it is dereferenced here. The pause, the flag and the covers made
// here are undone by sacaMensajeTutorial, so the two must stay in step.
void Tutorial_Manager::poneMensajesTutorial() {
    machine().PauseGame();
    Estatica.enTutorial = true;
    _CanvasMainmenu.TapadoresMainMenu(true);
    objetoTutorial3D->active = view_->objectoTutorial2D->active = true;
    view_->placeMessage(*lesson_);
    _Sound.PlayOneShot(Sound::Pop);
    showPage(tutorial_clips::entrance);
}

void Tutorial_Manager::showPage(std::string_view clip) {
    view_->showPage(pageText(*lesson_, indexPagina), indexPagina, pageCount(*lesson_));
    playThenIdle(*view_->objeto_mensajes_tutorial, clip, tutorial_clips::idle, delayBotonRojo);
    awaitsTap_ = true;
}

void Tutorial_Manager::missedTap() {
    if (!awaitsTap_)
        return;
    _Sound.PlayOneShot(Sound::PinTap);
    view_->nudge();
}

void Tutorial_Manager::click_objeto_mensajes() {
    // The first tap clears the flag and showPage sets it again, so taps during the exit clip do
    // nothing.
    if (!std::exchange(awaitsTap_, false))
        return;
    _Sound.PlayOneShot(Sound::Click);
    // Both messages end up in this handler, and the active flag of the Tips panel tells which one
    // was tapped.
    if (view_->objecto_mensajes2_tutorial->active)
        return closeTipsMessage();
    // With two pages the first tap moves the index from 0 to 1 and shows the second page; the next
    // makes it 2, which closes the message.
    if (++indexPagina < pageCount(*lesson_)) {
        // The Big Tip page that follows the Win Zone's is about no one place.
        view_->resalta_winZone->active = false;
        return showPage(tutorial_clips::nextPage);
    }
    indexPagina = 0;
    playExit(*view_->objeto_mensajes_tutorial, tutorial_clips::exit, [this] { closeMessage(); });
}

void Tutorial_Manager::closeMessage() {
    // Read ahead of endLesson, so the choice does not depend on what that call leaves in lesson_.
    const bool leadsOn = *lesson_ <= Phase::pinZone;
    sacaMensajeTutorial();
    endLesson();
    if (leadsOn)
        nextTutorial();
}

void Tutorial_Manager::sacaMensajeTutorial() {
    machine().ResumeGame();
    clearScreen();
}

void Tutorial_Manager::clearScreen() {
    Estatica.enTutorial = awaitsTap_ = false;
    ApagaResalte();
    view_->hideLesson();
}

void Tutorial_Manager::ApagaResalte() {
    _CanvasMainmenu.FlechasMainMenu(false);
    _CanvasMainmenu.TapadoresMainMenu(false);
    objetoTutorial3D->active = tapadorALL->active = false;
}

void Tutorial_Manager::tutorialFinQOTD() {
    jobs().after(tipsMessageDelay, [this] {
        view_->objectoTutorial2D->active = awaitsTap_ = true;
        view_->showTipsWon(_Question._QUESTION_PRIZE_DEF_1);
        _Sound.PlayOneShot(Sound::Reward);
        playThenIdle(*view_->objecto_mensajes2_tutorial, tutorial_clips::tipsEntrance, tutorial_clips::tipsIdle,
                     delayBotonRojo);
    });
}

void Tutorial_Manager::closeTipsMessage() {
    playExit(*view_->objecto_mensajes2_tutorial, tutorial_clips::tipsExit, [this] {
        view_->hideLesson();
        canvas().CloseQuestionGUI_FINAL();
        jobs().after(afterQuestionDelay, [this] {
            // The phase is tested when the delay ends, so a phase that has moved on in the
            // meantime is not advanced a second time.
            if (fase == Phase::QOTD)
                nextTutorial();
        });
    });
}

} // namespace brinkfall
