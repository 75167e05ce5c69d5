/*
 * Keeps the count of hammers owned by colour, draws new ones and tells which piggy banks they pay
 * for. Taps go from Hammers::Click to the registered MartillosController, which drops a hammer
 * after a drawn number of them. The count grows in SumarColor, which then checks for a prize and
 * saves.
 */
#include "game/piggy_banks/hammers.h"

#include "engine/core/log.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/state/bank.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

#include <algorithm>
#include <numeric>

namespace brinkfall {
namespace {

constexpr std::string_view hammersKey = "coloresMartillosDinamicos";

HammerColor drawColor(const Hammers::PerColor& weights) {
    // Rolling within the sum gives a colour even when the weights do not add up to 100.
    const int roll = rng().range(1, std::accumulate(weights.begin(), weights.end(), 1));
    logDebug("El random martillo es {}", roll);
    return Hammers::colorForRoll(roll, weights);
}

} // namespace

// Takes each weight off the roll until nothing is left: with 40, 30, 10 and 20, a roll of 75 goes
// to 35, 5, then -5, the third colour. From a roll of 1 up, a weight of 0 is never picked; a roll
// past the sum gives Green.
HammerColor Hammers::colorForRoll(int roll, const PerColor& weights) {
    for (int color = 0; color < hammerColorCount; ++color) {
        roll -= weights[color];
        if (roll <= 0)
            return HammerColor(color);
    }
    return HammerColor::Green;
}

void Hammers::Click() {
    _.martillos->Click();
}

std::vector<HammerColor> Hammers::GetRandomMartillo(int cantidad) const {
    std::vector<HammerColor> colors;
    for (int i = 0; i < cantidad; ++i)
        colors.push_back(drawColor(martillosWeigth));
    return colors;
}

void Hammers::SumarColor(HammerColor color) {
    addSaturating(coloresMartillosDinamico[indexOf(color)], 1);
    _CanvasPiggybank.CheckPremioDisponible();
    machine().SaveGame();
}

HammerColor Hammers::AgregarMartilloRandomDirecto() {
    // The upper bound is left out of the range, so Yellow can't come up, and the weights play no
    // part.
    const auto color = HammerColor(rng().range(0, int(HammerColor::Yellow)));
    SumarColor(color);
    return color;
}

bool Hammers::canAfford(PiggyKind kind) const {
    const PerColor& price = martillosMatrix[indexOf(kind)];
    // Each colour must cover its own price: 7 and 3 don't pay for 6 and 4, though the sums are
    // equal.
    return std::equal(price.begin(), price.end(), coloresMartillosDinamico.begin(), std::less_equal());
}

void Hammers::CheckMartillos(const CoinScript&) {
    canvas().AddPoolAnimacion(Toast::MartilloCollected);
}

void Hammers::PremioPopOnofferMartillo() {
    _Drop.SoltarMartilloRandom();
    canvas().AddPoolAnimacion(Toast::MartilloCollected);
}

int Hammers::GetNumberAvailablesPiggies() const {
    const auto green = indexOf(HammerColor::Green);
    const int price = martillosMatrix[indexOf(PiggyKind::Standard)][green];
    // A price of 0 gives 0 instead of a division by zero. Otherwise it rounds down: 11 at a price
    // of 4 give 2.
    return price == 0 ? 0 : coloresMartillosDinamico[green] / price;
}

void Hammers::SaveMartillos() const {
    prefs().setString(hammersKey, commaList(coloresMartillosDinamico));
}

void Hammers::LoadMartillos() {
    loadCommaList(hammersKey, coloresMartillosDinamico);
}

MartillosController::MartillosController() {
    _.martillos = this;
}

void MartillosController::IniciarMartillosController() {
    SetNextRandomClick();
}

void MartillosController::Click() {
    // The level is tested first, so taps below it aren't counted. Until IniciarMartillosController
    // draws a target it is 0, which the raised count doesn't match.
    if (machine().actualLevel.lvl < _Martillos._UNLOCK_HAMMER_SYSTEM || ++countRandomClick != nextRamdomClick)
        return;
    SetNextRandomClick();
    _Drop.SoltarMartilloRandom();
}

void MartillosController::SetNextRandomClick() {
    countRandomClick = 0;
    // The + 1 lets the maximum itself be drawn: 13 to 17 by default.
    nextRamdomClick = rng().range(_Martillos._HAMMER_RANDOM_CLICK_MIN, _Martillos._HAMMER_RANDOM_CLICK_MAX + 1);
}

} // namespace brinkfall
