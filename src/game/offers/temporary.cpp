// TEMPORARY: no offer is made.
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/offers/sale_screens.h"
#include "game/state/estatica.h"

namespace brinkfall {

void CanvasOffers::buildOffers() {
    // The public pointers get placeholder panels, so they don't stay at their null default.
    for (Widget** screen : {&InterstialSales1, &InterstialSales2, &WelcomeOffer1, &WelcomeOffer2})
        *screen = placeholderPanel();
}
void CanvasOffers::OpenInterstitalSales1() {}
void CanvasOffers::OpenInterstitalSales2() {}
// Nothing opens that could be closed later, so the start-of-session flow has to go on from here.
void CanvasOffers::OpenWelcomeOffer1() {
    machine().FlujoInicioJuego();
}
void CanvasOffers::OpenWelcomeOffer2() {
    machine().FlujoInicioJuego();
}

} // namespace brinkfall
