/*
 * Plays a list of pictures at a fixed rate over frames of uneven length. update() feeds the frame
 * time to a fixed-step clock, whose due ticks call step(); step() shows the frame at texturaIni_,
 * moves that on and, once it meets hasta_, loops or stops and hides the image.
 */
#include "game/kit/flip_book.h"

#include "game/state/services.h"

#include <chrono>

namespace brinkfall {

bool CustomFixedUpdate::Update(float seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(m_MaxAllowedTimestep);
    m_ReferenceTime += seconds;
    while (m_FixedTime < m_ReferenceTime) {
        m_FixedTime += m_FixedDeltaTime;
        m_FixedUpdate();
        // Checked after the action, so a call that is behind runs at least one step however slow
        // the action is.
        if (Clock::now() > deadline)
            return false;
    }
    return true;
}

void AnimaSpriteUI::gotoAndPlay(int frame) {
    autoPlay = true;
    startAt(frame);
}

void AnimaSpriteUI::gotoAndStop(int frame) {
    stop();
    startAt(frame);
    visible_ = true;
}

void AnimaSpriteUI::gotoFrame_sp(Picture sprite) {
    stop();
    picture = sprite;
    visible_ = true;
}

// Call it after a start, since startAt() sets hasta_ anew. From 3 to 6 gives desde_ 2 and hasta_
// 6, so a forward loop shows indices 2 to 5.
void AnimaSpriteUI::setRangoAnim(int from, int to) {
    desde_ = from - 1;
    hasta_ = to;
    cambiaTextura(to - 1);
}

void AnimaSpriteUI::update(float seconds) {
    if (!clock_)
        startAt(0);
    clock_->Update(seconds);
}

void AnimaSpriteUI::draw(Painter& painter, Vec2 extent) const {
    if (visible_)
        Image::draw(painter, extent);
}

void AnimaSpriteUI::startAt(int frame) {
    conLoop_ = loop;
    invertido_ = invertir;
    clock_.emplace(1.f / float(fps), [this] { step(); });
    texturaIni_ = invertido_ ? frameCount() - 1 : frame;
    hasta_ = invertido_ ? frame : frameCount();
    if (randomAnim)
        texturaIni_ = rng().range(0, frameCount());
    cambiaTextura(texturaIni_);

    const auto begin = [this] { visible_ = visible_ || autoPlay; };
    if (delayInicial > 0)
        jobs().after(delayInicial, begin);
    else
        begin();
}

void AnimaSpriteUI::step() {
    if (!autoPlay || (invertido_ ? texturaIni_ < hasta_ : texturaIni_ >= hasta_))
        return;
    cambiaTextura(texturaIni_);
    texturaIni_ += invertido_ ? -1 : 1;
    if (texturaIni_ != hasta_)
        return;
    if (conLoop_)
        return resetLoop();

    stop();
    visible_ = false;
    if (desabilitarAlTermianr && texturaIni_ == (invertido_ ? 0 : frameCount()))
        parent()->active = false;
}

} // namespace brinkfall
