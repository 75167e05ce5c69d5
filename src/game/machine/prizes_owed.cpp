#include "game/machine/prizes_owed.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/bank.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/preferences.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr std::string_view wheelsKey = "wheelPrizesOwed";
constexpr std::string_view clawKey = "clawCharmsOwed";

int& countOf(PrizesOwed::Pieces& pieces, WheelPrize prize) {
    return pieces.wheels[size_t(indexOf(prize) - PrizesOwed::firstPiecePrize)];
}

bool isPiecePrize(WheelPrize prize) {
    return indexOf(prize) >= PrizesOwed::firstPiecePrize;
}

int clawCode(int charmId, CharmColor color) {
    return charmId * charmColorCount + indexOf(color);
}

void storeList(std::string_view key, std::span<const int> values) {
    if (std::ranges::all_of(values, [](int value) { return value == 0; }))
        prefs().remove(key);
    else
        prefs().setString(key, commaList(values));
}

std::vector<int> loadClawCharms() {
    std::vector<int> charms;
    const auto text = storedText(clawKey);
    if (!text)
        return charms;
    for (const std::string_view field : split(*text, ',')) {
        const auto code = parseNumber<int>(field);
        const bool isCharm = code && *code / charmColorCount >= 1 && *code / charmColorCount <= charmFamilyCount;
        if (!isCharm || std::ssize(charms) == PiecePool::largest) {
            warnOfBadValue(clawKey, *text);
            break;
        }
        charms.push_back(*code);
    }
    return charms;
}

} // namespace

void PrizesOwed::owe(const WheelRow& row) {
    if (!isPiecePrize(row.prize))
        return;
    addSaturating(countOf(owed, row.prize), row.experiencia);
    store();
}

void PrizesOwed::owe(int charmId, CharmColor color) {
    owed.clawCharms.push_back(clawCode(charmId, color));
    store();
}

void PrizesOwed::paid(WheelPrize prize, int count) {
    int& left = countOf(owed, prize);
    left = std::max(0, left - count);
    storePaid();
}

void PrizesOwed::paid(int charmId, CharmColor color) {
    if (const auto charm = std::ranges::find(owed.clawCharms, clawCode(charmId, color)); charm != owed.clawCharms.end())
        owed.clawCharms.erase(charm);
    storePaid();
}

void PrizesOwed::store() const {
    storeList(wheelsKey, owed.wheels);
    storeList(clawKey, owed.clawCharms);
}

void PrizesOwed::storePaid() const {
    store();
    // The pieces that were paid are on the table now, and go into its snapshot in the same commit.
    machine().SaveGamePhysics();
}

void PrizesOwed::load() {
    loadCommaList(wheelsKey, owed.wheels);
    // A damaged count would hold the drop queue up for good.
    for (int& count : owed.wheels)
        count = std::min(count, PiecePool::largest);
    owed.clawCharms = loadClawCharms();
    lastRun_ = owed;
}

void PrizesOwed::payAtStart() {
    const Pieces unpaid = std::exchange(lastRun_, {});
    if (unpaid.clawCharms.empty() && std::ranges::all_of(unpaid.wheels, [](int count) { return count == 0; }))
        return;
    logDebug("Dropping the side games' prizes that the last run left unpaid");
    for (int i = 0; i < piecePrizeCount; ++i)
        queueTablePieces(WheelPrize(firstPiecePrize + i), unpaid.wheels[size_t(i)]);
    for (const int code : unpaid.clawCharms)
        queueClawCharm(code / charmColorCount, CharmColor(code % charmColorCount));
}

void queueClawCharm(int charmId, CharmColor color) {
    _Drop.DropGOControl([charmId, color] {
        _Drop.SoltarCharmNoGUI(charmId, color);
        _PrizesOwed.paid(charmId, color);
    });
}

} // namespace brinkfall
