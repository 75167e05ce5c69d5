/*
 * Pairs each shared parameter name with its value, so its spelling lives in one place. Builders
 * without an argument read the game's state on every call, so a change made just before is already
 * in the event.
 */
#include "game/analytics/event_params.h"

#include "game/state/bank.h"
#include "game/state/estatica.h"

namespace brinkfall::params {

EventParam score() {
    return {"Score", Estatica.GLOBAL_TOTAL_DROPED};
}

EventParam totalXp() {
    return {"XP", Estatica.GLOBAL_EXP};
}

EventParam levelXp() {
    return {"XP", levelExperience()};
}

EventParam counters() {
    return {"Counters", _Bank.counterBank};
}

EventParam tips() {
    return {"Tips", _Bank.tipsBank};
}

EventParam levelNumber() {
    return {"Level", brinkfall::levelIndex() + 1};
}

EventParam levelIndex() {
    // The qualifier is needed: a bare levelIndex() would find this very function and call itself.
    return {"Level", brinkfall::levelIndex()};
}

EventParam description(std::string_view text) {
    return {"SendDescription", text};
}

EventParam currency(std::string_view name) {
    return {"VirtualCurrencyName", name};
}

EventParam value(int amount) {
    return {"Value", amount};
}

EventParam cost(int tips) {
    return {"Cost", tips};
}

EventParam itemName(std::string_view name) {
    return {"ItemName", name};
}

EventParam itemId(int id) {
    return {"ItemId", id};
}

} // namespace brinkfall::params
