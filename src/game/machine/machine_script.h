/*
 * Joins the features' shares into one object by inheritance, and makes that object the PlayControl
 * through which other code pauses, saves and pays. Construction publishes its address in Estatica
 * and destruction withdraws it, so those pointers hold only during its life. The overrides carry
 * no logic: each passes its call to the share that does the work.
 */
#pragma once

#include "game/ads/machine_ads.h"
#include "game/audio/machine_audio.h"
#include "game/challenge/challenge_days.h"
#include "game/charms/charm_ranks.h"
#include "game/claw/claw_launcher.h"
#include "game/levels/machine_levels.h"
#include "game/machine/debug_controls.h"
#include "game/machine/machine_table.h"
#include "game/machine/regeneration.h"
#include "game/machine/run_control.h"
#include "game/machine/save_game.h"
#include "game/plinko/plinko_launcher.h"
#include "game/question/question_launcher.h"
#include "game/startup/session_flow.h"
#include "game/startup/startup_chain.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/trophies/trophy_progress.h"
#include "game/wheels/wheel_launchers.h"

namespace brinkfall {

class Camera;

/// The machine, reached as `machine()`. Each base is one feature's share of it, and lives in that feature's folder.
struct MachineScript : MachineAds,
                       MachineAudio,
                       MachineChallenge,
                       MachineCharms,
                       MachineClaw,
                       MachineDebugControls,
                       MachineLevels,
                       MachinePlinko,
                       MachineQuestion,
                       MachineRegeneration,
                       MachineRunControl,
                       MachineSave,
                       MachineSessionFlow,
                       MachineStartup,
                       MachineTable,
                       MachineTrophies,
                       MachineWheels,
                       PlayControl,
                       private Pinned {
    // The bases are built before this body runs, so their constructors must not reach the machine
    // through these pointers, nor use `canvas`.
    explicit MachineScript(CanvasController& mainCanvas) : canvas(mainCanvas) {
        Estatica._machine = this;
        Estatica._play = this;
    }
    ~MachineScript() {
        Estatica._machine = nullptr;
        Estatica._play = nullptr;
    }

    // The qualified name matters in these overrides: a plain PauseGame() would call itself without
    // end.
    void PauseGame() override { MachineRunControl::PauseGame(); }
    void ResumeGame() override { MachineRunControl::ResumeGame(); }
    void SaveGame() const override { MachineSave::SaveGame(); }
    bool panelesCerrados() const override { return MachineRunControl::panelesCerrados(); }
    void AddCounters(int cantidad) override { MachineScoring::AddCounters(cantidad); }
    void AddTips(int cantidad) override { MachineScoring::AddTips(cantidad); }

    // Held by reference and not owned, so it must outlive the machine.
    CanvasController& canvas;
    /// Off while a side game is on screen.
    Camera* mainCamera = nullptr;
};

} // namespace brinkfall
