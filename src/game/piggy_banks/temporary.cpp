// TEMPORARY: hammers are only counted, and the panel never opens.
#include "game/kit/placeholder.h"
#include "game/piggy_banks/hammers.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/state/tuning.h"

namespace brinkfall {

void Hammers::Click() {}
// The entries are value-initialised, so all of them are the colour whose value is zero.
std::vector<HammerColor> Hammers::GetRandomMartillo(int cantidad) const {
    return std::vector<HammerColor>(cantidad);
}
// Raises the count in memory only; nothing is saved or repainted.
void Hammers::SumarColor(HammerColor color) {
    ++coloresMartillosDinamico[indexOf(color)];
}
void Hammers::CheckMartillos(const CoinScript&) {}
void Hammers::PremioPopOnofferMartillo() {}
// Reports no piggy bank as ready, however many hammers are counted.
int Hammers::GetNumberAvailablesPiggies() const {
    return 0;
}
void Hammers::SaveMartillos() const {}
void Hammers::LoadMartillos() {}

MartillosController::MartillosController() {
    _.martillos = this;
}
void MartillosController::IniciarMartillosController() {}

// Sets only these two widgets and csc. The other widget pointers stay null, so code that runs with
// this view must not dereference them.
CanvasPiggybankController::CanvasPiggybankController()
    : piggybankPanel(placeholderPanel()), piggyBankObject(placeholderPanel()) {
    _CanvasPiggybank.csc = this;
}
void PiggyBankPanel::OpenPanel() {}
void PiggyBankPanel::OpenPanelTutorial() {}
void PiggyBankPanel::EnablePanel(bool) {}
void PiggyBankPanel::CheckPiggyPremiosCartas() {}
void PiggyBankPanel::CheckPremioDisponible() {}

} // namespace brinkfall
