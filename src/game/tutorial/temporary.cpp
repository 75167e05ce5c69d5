// TEMPORARY: nothing is taught.
#include "game/kit/placeholder.h"
#include "game/state/estatica.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {

// Other code follows these covers without a null test, as OpenAchivements does with
// booster_tapador, so each gets a panel. Registering in Estatica lets that code find them.
Tutorial_Manager::Tutorial_Manager()
    : tapadorALL(placeholderPanel()), booster_tapador(placeholderPanel()), objetoTutorial3D(placeholderPanel()),
      charms_tapador(placeholderPanel()) {
    Estatica._tutorial = this;
}
void Tutorial_Manager::iniciarTutorial() {}
void Tutorial_Manager::posibleTutorial(bool) {}
void Tutorial_Manager::tutorialPines(int) {}
void Tutorial_Manager::pinLighter_tutorial() {}
void Tutorial_Manager::tutorialFirstCharm() {}
void Tutorial_Manager::tutorialLevelUp() {}
void Tutorial_Manager::ApagaResalte() {}

} // namespace brinkfall
