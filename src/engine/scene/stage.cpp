/*
 * Drives each frame from the queued events to the clips, and lets the active cameras decide which
 * scenes animate. receive() only stores events; advance() turns them into pointer and key state
 * before any step runs. Time too short for a fixed step waits in `unstepped_` for the next frame.
 */
#include "engine/scene/stage.h"

#include "engine/scene/sign.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <span>

namespace brinkfall {
namespace {

// After a stall the game loses time instead of racing to make it up.
constexpr float longestFrame = 0.1f;

void listEveryPicture(const Node& node, std::vector<PictureUse>& pictures) {
    if (node.material.picture)
        pictures.push_back({node.material.picture});
    if (const Sign* sign = node.asSign())
        listEveryPicture(sign->face, pictures);
    for (const auto& child : node.children())
        listEveryPicture(*child, pictures);
}

} // namespace

void listEveryPicture(const Scene& scene, std::vector<PictureUse>& pictures) {
    // Entries that the caller had already collected are left as they are.
    const size_t first = pictures.size();
    listEveryPicture(scene.backdrop, pictures);
    listEveryPicture(scene.root, pictures);
    // A sign and the backdrop may be seen larger than laid out.
    for (PictureUse& use : std::span(pictures).subspan(first))
        use = {use.picture};
}

Scene& Stage::addScene() {
    return *scenes_.emplace_back(std::make_unique<Scene>());
}

Camera& Stage::addCamera(Scene& scene) {
    return *cameras_.emplace_back(std::make_unique<Camera>(scene, canvas));
}

Camera* Stage::activeCamera() const {
    // Searched from the back: of several active cameras, the one added last wins.
    const auto found = std::find_if(cameras_.rbegin(), cameras_.rend(), [](const auto& c) { return c->active; });
    return found == cameras_.rend() ? nullptr : found->get();
}

void Stage::advance(float seconds) {
    seconds = std::min(seconds, longestFrame);
    time_ += seconds;
    readInput();
    runFixedSteps(seconds);
    // By index, as a step may add another, which then runs in this same frame.
    for (size_t i = 0; i < frameSteps_.size(); ++i)
        frameSteps_[i](seconds);
    jobs.advance(seconds);
    tweens.advance(seconds);
    animate(seconds);
    for (size_t i = 0; i < endSteps_.size(); ++i)
        endSteps_[i]();
}

void Stage::readInput() {
    pointer.pressed = pointer.released = false;
    keys = {};
    // A frame sees one press or one release, so that a tap quicker than a frame is still seen whole.
    while (!events_.empty() && !pointer.pressed && !pointer.released) {
        // Taken off the queue before it is handled, so a call to receive() meanwhile cannot
        // disturb it. If a press, a move and a release are waiting, this frame stops after the
        // press and the next takes the other two.
        const InputEvent event = std::move(events_.front());
        events_.erase(events_.begin());
        handle(event);
    }
}

void Stage::handle(const InputEvent& event) {
    const Vec2 point = canvas.fromWindow(event.position);
    switch (event.kind) {
    case InputEvent::Kind::Press:
        // `overUi` is settled at the press; moving and releasing leave it alone, so a drag keeps
        // its answer.
        pointer = {.position = point, .held = true, .pressed = true, .overUi = canvas.widgetAt(point) != nullptr};
        canvas.press(point);
        break;
    case InputEvent::Kind::Move:
        pointer.position = point;
        canvas.move(point);
        break;
    case InputEvent::Kind::Release:
        pointer.position = point;
        // A release with nothing held is not reported, and readInput() goes on to the next event.
        pointer.released = std::exchange(pointer.held, false);
        canvas.release(point);
        break;
    case InputEvent::Kind::Cancel:
        // A cancelled press also counts as released, at the last known position.
        pointer.released = std::exchange(pointer.held, false);
        canvas.cancel();
        break;
    case InputEvent::Kind::Wheel: canvas.turnWheel(point, event.notches); break;
    case InputEvent::Kind::KeyDown: keys.down.push_back(event.key); break;
    case InputEvent::Kind::KeyUp: keys.up.push_back(event.key); break;
    }
}

void Stage::runFixedSteps(float seconds) {
    // With 0.01 s left over, a frame of 0.03 s runs two steps and leaves about 0.0067 s.
    for (unstepped_ += seconds; unstepped_ >= fixedStep; unstepped_ -= fixedStep) {
        // Looked up anew for each step, since a step may switch cameras.
        if (Camera* camera = activeCamera())
            camera->scene.root.settle();
        for (size_t i = 0; i < fixedSteps_.size(); ++i)
            fixedSteps_[i]();
    }
}

void Stage::animate(float seconds) {
    for (const auto& scene : scenes_) {
        const auto viewsIt = [&](const auto& camera) { return camera->active && &camera->scene == scene.get(); };
        // Asked once for each scene, so one that several active cameras view still advances once a
        // frame.
        if (std::ranges::any_of(cameras_, viewsIt)) {
            scene->root.advance(seconds);
            scene->backdrop.size = canvas.size;
            scene->backdrop.advance(seconds);
        } else {
            scene->root.markOutOfView();
            scene->backdrop.markOutOfView();
        }
    }
    canvas.advance(seconds);
}

} // namespace brinkfall
