/*
 * Starts the panel flows into the shop, either from the game screen, where the flags in `Estatica`
 * can refuse, or for a caller that hands over a return action.
 */
#include "game/analytics/events.h"
#include "game/shop/currency_store.h"
#include "game/shop/shop_panel.h"
#include "game/state/estatica.h"
#include "game/state/panel_flows.h"

namespace brinkfall {
namespace {

void openFromGameScreen(PanelFlow flow) {
    if (Estatica.b_CanClick && !Estatica.b_OtherGameSpecialCounterActived && !Estatica.b_pauseDeLevelUp)
        _Flow.Flow(flow);
}

} // namespace

void CanvasCurrencyStore::OpenCurrencyStore(Action back, bool forced) {
    if (forced)
        _Firebaseevento.Evento(events::outOfTips);
    else if (Estatica.b_OtherGameSpecialCounterActived)
        return;
    // Set before the flow starts, so that the shop already has its return whenever the flow shows
    // it.
    _CanvasShop.SetCallbackVuelta(std::move(back));
    _Flow.Flow(_Flow.opencurrency_shop_scrollcurrency);
}

void CanvasCurrencyStore::OpenCurrencyStore() {
    openFromGameScreen(_Flow.mainmenu_opencurrency_shop_scrollcurrency);
}

void CanvasCurrencyStore::OpenCountersStore() {
    openFromGameScreen(_Flow.mainmenu_opencurrency_shop_scrollcounters);
}

} // namespace brinkfall
