// TEMPORARY: no wheel opens; in the start-of-session flow each lets it go on.
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/wheels/wheel_panels.h"
#include "game/wheels/wheel_prizes.h"
#include "game/wheels/wheel_systems.h"

namespace brinkfall {

// Gets a camera in a newly added scene, so that code reading through `spinnerSystem->camera` finds
// one.
SpinnerSystem::SpinnerSystem() : camera(&stage().addCamera(stage().addScene())) {
    machine().spinnerSystem = this;
}
DailySpinnerSystem::DailySpinnerSystem() {
    machine().dailySpinnerSystem = _Dailyspinner.csc = this;
}
ProSpinnerSystem::ProSpinnerSystem() {
    machine().proSpinnerSystem = _Prospinner.csc = this;
}

// Moves the start flow on at once, since no wheel will be there to do it on closing.
void DailySpinner::AparecerDailySpinnerFlujoInicio() {
    machine().FlujoInicioJuego();
}
// Hands the machine straight back, so that a game paused for the wheel does not stay paused.
void DailySpinner::AparecerDailySpinnerBoton() {
    machine().ResumeGame();
}
void DailySpinner::Cerrar() {}
void DailySpinner::PaneoAProSpinner() {}
void ProSpinner::AparecerProSpinnerFlujoInicial() {
    machine().FlujoInicioJuego();
}
void ProSpinner::OpenProSpinner() {
    machine().ResumeGame();
}
void ProSpinner::CloseProSpinner() {}

// Does nothing, and so owes no spin that a draw would have to settle.
void MachineWheels::ActivateSpinner() {}
void MachineWheels::AparecerDailySpinner(bool) {}
void CanvasWheels::buildWheelPanels() {}

} // namespace brinkfall
