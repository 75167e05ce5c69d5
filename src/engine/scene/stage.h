#pragma once

#include "engine/animation/tweens.h"
#include "engine/core/jobs.h"
#include "engine/core/picture.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

#include <deque>

namespace brinkfall {

/// The length of a physics step, in seconds.
inline constexpr float fixedStep = 1.f / 60;

struct RenderQuality {
    bool antiAliasing = false;
    bool shadows = true;
};

/// All that is on show and all that moves it. Running a frame changes it; drawing only reads it.
class Stage : Pinned {
public:
    Canvas canvas;
    /// Stretched over the whole window, and seen where the canvas leaves a margin.
    Widget surround;
    Jobs jobs;
    Tweens tweens;
    Pointer pointer;
    Keys keys;
    RenderQuality quality;
    /// Pictures that the interface may show soon, the likeliest first, to be made ready while there is time.
    std::vector<PictureUse> picturesAhead;

    Scene& addScene();
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    /// The camera starts switched off.
    Camera& addCamera(Scene& scene);
    /// The camera that is drawn, if any is on.
    Camera* activeCamera() const;

    /// Steps run in the order in which they were added, for as long as the stage lives.
    void eachFixedStep(Action step) { fixedSteps_.push_back(std::move(step)); }
    void eachFrame(std::function<void(float seconds)> step) { frameSteps_.push_back(std::move(step)); }
    /// Runs after everything else in each frame, the clips too: to store what the frame changed, once.
    void eachFrameEnd(Action step) { endSteps_.push_back(std::move(step)); }

    /// Keeps an event for the next frame.
    void receive(InputEvent event) { events_.push_back(std::move(event)); }
    /// One frame: input, fixed steps, each-frame steps, due jobs, tweens, clips and the frame's end.
    void advance(float seconds);

    /// Seconds since the stage was built.
    double time() const { return time_; }
    /// How far the clock has run from the last physics step toward the next, from 0 to 1.
    float stepFraction() const { return unstepped_ / fixedStep; }

private:
    void readInput();
    void handle(const InputEvent& event);
    void runFixedSteps(float seconds);
    void animate(float seconds);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Camera>> cameras_;
    // A step may add another while it runs, which a deque survives.
    std::deque<Action> fixedSteps_;
    std::deque<std::function<void(float)>> frameSteps_;
    std::deque<Action> endSteps_;
    std::vector<InputEvent> events_;
    double time_ = 0;
    float unstepped_ = 0;
};

} // namespace brinkfall
