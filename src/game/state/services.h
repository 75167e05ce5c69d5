#pragma once

#include "engine/core/random.h"
#include "engine/scene/stage.h"

namespace brinkfall {

class Mixer;
class Preferences;
struct Platform;

/// Replaces what is on show by a new game scene.
class SceneLoader {
public:
    /// Starts the load. The running scene is torn down between two frames, once the load is done.
    virtual void loadGameScene() = 0;
    /// From 0 to 1.
    virtual float loadProgress() const = 0;

protected:
    ~SceneLoader() = default;
};

/// What the game is handed to run on. Time and chance come only from here, so a run repeats from its seed.
struct Services {
    Stage* stage = nullptr;
    Platform* platform = nullptr;
    Preferences* preferences = nullptr;
    Mixer* mixer = nullptr;
    Random* random = nullptr;
    SceneLoader* sceneLoader = nullptr;
};
inline Services services;

inline Stage& stage() {
    return *services.stage;
}

inline Jobs& jobs() {
    return stage().jobs;
}

inline Tweens& tweens() {
    return stage().tweens;
}

inline Platform& platform() {
    return *services.platform;
}

inline Preferences& prefs() {
    return *services.preferences;
}

inline Random& rng() {
    return *services.random;
}

} // namespace brinkfall
