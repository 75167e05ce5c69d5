/*
 * Turns a key or a dedicated call into an event name and a parameter list, and hands both to
 * send(), the one way out to `Estatica`. The one-argument Evento() gets its list from paramsOf();
 * the other overloads pick theirs by key, and the named methods build one directly. Bank, score
 * and level are read while the list is built, so an event shows the state at the moment of the
 * call, and a caller decides by its order whether a change is included. Nothing is kept between
 * calls except the hook for unknown keys.
 */
#include "game/analytics/events.h"

#include "engine/core/log.h"
#include "game/analytics/event_params.h"
#include "game/boosters/booster_inventory.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/estatica.h"
#include "game/state/records.h"
#include "game/wheels/wheel_prizes.h"

#include <algorithm>

namespace brinkfall {
namespace {

using params::cost, params::counters, params::currency, params::description, params::itemId, params::itemName,
    params::levelNumber, params::levelXp, params::score, params::tips, params::totalXp, params::value;

constexpr std::string_view piggyVisit = "When the player visit the piggy bank";

// The name comes first here, but CreaFirebaseEvento takes the list first.
void send(std::string_view name, const EventParamList& list) {
    Estatica.CreaFirebaseEvento(list, name);
}

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The comparison is case-sensitive: "Flow_12" and "FLOW_12" are traces, "flow_12" is not.
bool isFlowTrace(std::string_view key) {
    return std::ranges::any_of(events::flowTracePrefixes,
                               [key](std::string_view start) { return key.starts_with(start); });
}

void reportUnknown(std::string_view key) {
    logError("No analytics event takes the key {}", key);
    // The hook is null until something sets it; the error above is logged either way.
    if (EventCatalogue::onUnknownKey)
        EventCatalogue::onUnknownKey(key);
}

// Carries the total experience and the level counted from 1, so on the first level it sends
// "Level" 1.
EventParamList milestone(std::string_view text) {
    return {description(text), levelNumber(), counters(), tips(), score(), totalXp()};
}

/// `list`, then where the player stands within the level.
EventParamList withStanding(EventParamList list) {
    // `list` is this function's own copy, so it can grow freely. The "XP" added here is that of
    // the level's row; a list passed in must not already hold totalXp(), which uses the same key.
    list.insert(list.end(), {counters(), tips(), levelXp(), levelNumber()});
    return list;
}

// Compares the key with each known event in turn and falls through to the flow trace at the end. A
// new event without an argument needs its branch before that point, or its key is reported as
// unknown. Keys that belong to the other overloads, such as "HappyPoint", are unknown here too.
EventParamList paramsOf(std::string_view key) {
    using namespace events;
    if (key == outOfCounters)
        return milestone("when the player tries to drop a counter, but has run out");
    if (key == tutorialBegin)
        return milestone("when tutorial is begun");
    if (key == tutorialComplete)
        return milestone("when tutorial is complete");
    if (key == gameLoaded)
        return {currency(currency_names::counter),
                levelNumber(),
                counters(),
                tips(),
                description("When the player loads the game"),
                score(),
                totalXp()};
    if (key == levelUp)
        return {levelNumber(), description("when player level up"), counters(), tips(), score()};
    // The prefix picks the parameter builder, since `brinkfall` has a levelIndex() of its own that
    // yields the plain number. On the first level this event sends "Level" 0, while the milestones
    // send 1.
    if (key == outOfTips)
        return {params::levelIndex(), counters(), tips(), totalXp(), score()};
    if (key == selectDailySpinner)
        return withStanding({description("when the player plays the daily spinner"), score()});
    // The cost is read from the wheel when the event is built, not passed in by the caller.
    if (key == selectProSpinner)
        return withStanding({description("when the player opts to play the Pro Spinner"), score(),
                             cost(_Prospinner._PAY_PRO_SPINNER_COST)});
    // These five share one list, so only the event name tells them apart.
    if (isOneOf(key, {showGdpr, acceptGdpr, rejectGdpr, acceptTracking, rejectTracking}))
        return withStanding({score()});
    if (isOneOf(key, {adsInitStart, bannerLoadStart, interstitialLoadStart, rewardedLoadStart}))
        return {{"Init", "starting"}};
    if (isOneOf(key, {adsInitEnd, bannerLoadEnd, interstitialLoadEnd, rewardedLoadEnd}))
        return {{"Init", "ending"}};
    if (key == adsDelayStart)
        return {{"Init", "startingDelay"}};
    if (key == adsDelayEnd)
        return {{"Init", "endDelay"}};
    // "Flow_12" passes quietly and gives {"Flow", "Flow_12"}. A key such as "Foo", or an empty
    // one, is reported first, but still gets its list and is still sent.
    if (!isFlowTrace(key))
        reportUnknown(key);
    return {{"Flow", key}};
}

} // namespace

void EventCatalogue::Evento(std::string_view clave) {
    logDebug("-APP check EVENTO {}", clave);
    // The list is complete before send() starts, so an unknown key is reported before its event
    // goes out.
    send(clave, paramsOf(clave));
}

void EventCatalogue::Evento(std::string_view clave, std::string_view infoA) {
    using namespace events;
    // The name sent is not always `clave`: an empty key goes out as "ScreenView", and
    // "UnlockAchievement_C" as "UnlockAchievement". That is why the branches pass a constant to
    // send(). An unknown key ends in the report and sends nothing.
    if (clave == happyPoint)
        send(happyPoint, {{"Type", infoA}, score(), totalXp()});
    else if (clave == screenView || clave.empty())
        send(screenView, {{"Screen", infoA}, counters(), tips(), totalXp(), score()});
    else if (clave == dailySpinner)
        send(dailySpinner, {{"Type", infoA}, counters(), tips(), totalXp(), score()});
    else if (clave == useBoost)
        send(useBoost, {{"BoostType", infoA}, description("when a player uses a boost"), score()});
    else if (clave == showRewardedAd)
        send(showRewardedAd,
             withStanding({description("when the player views a rewarded video ad"), {"Location", infoA}, score()}));
    else if (clave == charmSetComplete)
        send(unlockAchievement, {{"Achivement Unlock", "full set of charm 1 is collected"},
                                 {"AchievementId", infoA},
                                 params::levelIndex(),
                                 counters(),
                                 tips(),
                                 score(),
                                 totalXp()});
    else
        reportUnknown(clave);
}

void EventCatalogue::Evento(std::string_view clave, int infoA) {
    using namespace events;
    // An amount of 50 becomes "Value" 50 with the text "Player wins 50 counters in Daily Spinner".
    // The text is fixed to that wheel, so a win elsewhere has to call EventoEarn() with its own.
    // In the branch for impressions, the location comes from `Estatica.locationAD`, which must
    // therefore be set before the call.
    if (clave == earnVirtualCurrency)
        EventoEarn(currency_names::counter, infoA, fmt::format("Player wins {} counters in Daily Spinner", infoA));
    else if (clave == dailyChallComplete)
        send(clave, {params::levelIndex(), counters(), tips(), totalXp(), score(), {"Day", infoA}});
    else if (clave == impressionTracked)
        send(clave, {{"type", infoA}, counters(), tips(), totalXp(), score(), {"Location", Estatica.locationAD}});
    else if (clave == selectLuckyDip)
        send(clave, withStanding({description("when the player opts to play LuckyDip"), cost(infoA), score()}));
    else
        reportUnknown(clave);
}

void EventCatalogue::Evento(std::string_view clave, const TaskGUI& taskStatus) {
    using namespace events;
    // The plain "UnlockAchievement" key counts as a purchase as well. Whichever of the three
    // accepted keys comes in, the event goes out under the name "UnlockAchievement", and only the
    // description shows the difference.
    const bool bought = isOneOf(clave, {taskBought, unlockAchievement});
    if (!bought && clave != taskCompleted) {
        // This key is known but deliberately silent, so it returns without a report; any other key
        // that gets here is reported.
        if (clave != taskBoughtAfterTopUp)
            reportUnknown(clave);
        return;
    }
    // For task 2 of day 3, a bought task reads "when buy daily challenge task 2, day 3 is
    // completed". Without a purchase the word and its trailing space both drop out, so no double
    // space is left.
    const std::string text = fmt::format("when {}daily challenge task {}, day {} is completed", bought ? "buy " : "",
                                         taskStatus.taskNumber, taskStatus.day);
    // Task 2 of day 3 gives the id "T2D3".
    const EventParam id{"AchievementId", fmt::format("T{}D{}", taskStatus.taskNumber, taskStatus.day)};
    send(unlockAchievement, {description(text), id, levelNumber(), counters(), tips(), score(), totalXp()});
}

void EventCatalogue::EventoVisitPiggyBank() {
    const EventParam available{"AvailablesPiggies", _Martillos.GetNumberAvailablesPiggies()};
    send(events::visitPiggyBank, {totalXp(), score(), available, description(piggyVisit)});
}

void EventCatalogue::EventoOpenPiggyBank(std::string_view piggy, std::string_view reward) {
    // The position in the array decides the colour: 0 is green, 1 blue, 2 pink and 3 yellow.
    // Reordering the array would send the numbers under the wrong names. They are read at the
    // call, so hammers spent before it are already missing from them.
    const auto& hammers = _Martillos.coloresMartillosDinamico;
    send(events::openPiggyBank, {totalXp(),
                                 score(),
                                 {"piggy", piggy},
                                 {"green", hammers[0]},
                                 {"blue", hammers[1]},
                                 {"pink", hammers[2]},
                                 {"yellow", hammers[3]},
                                 {"reward", reward},
                                 description(piggyVisit)});
}

void EventCatalogue::EventoVisitBoostMenu() {
    EventParamList list{totalXp(), score()};
    // Each booster's own name becomes a parameter key, with the amount held as its value. Only the
    // first `boosterKindCount` entries are read, and the inventory must have at least that many,
    // because first() does not allow a count beyond the span. With 5 kinds the list would end up
    // with 8 parameters: experience, score, five amounts and the description.
    for (const auto& entry : std::span(_Booster.inventario).first(boosterKindCount))
        list.emplace_back(entry.nombre(), entry.cantidad);
    list.push_back(description("When the player visit the booster menu"));
    send(events::visitBoostMenu, list);
}

// The argument `cost` hides the builder of the same name, so the pair is written out, and its key
// is "cost" in lower case, distinct from "Cost".
void EventCatalogue::EventoEarnBoost(std::string_view boosterType, int total, int cost) {
    send(events::earnBoost, {totalXp(),
                             score(),
                             {"boosterType", boosterType},
                             {"total", total},
                             {"cost", cost},
                             description("When the player collect booster")});
}

// `value` hides the builder here too; the number goes out as "complete".
void EventCatalogue::EventoVisitCollections(int value) {
    send(events::visitCollections, {totalXp(), score(), {"complete", value}, description("When visit collection")});
}

void EventCatalogue::EventoCollectCards(std::string_view category, int cardId, int cardstogo, int rare) {
    send(events::collectCard, {totalXp(),
                               score(),
                               {"category", category},
                               {"cardId", cardId},
                               {"cardstogo", cardstogo},
                               {"rare", rare},
                               description("When the player collect a card")});
}

void EventCatalogue::EventoCollectionComplete(std::string_view category) {
    send(events::collectionComplete,
         {totalXp(), score(), {"category", category}, description("When the player gets a complete set of cards")});
}

// Sends the score but no experience. The amount is passed on as it comes, zero and negative
// numbers included.
void EventCatalogue::EventoEarn(std::string_view currencyName, int amount, std::string_view text) {
    send(events::earnVirtualCurrency, {currency(currencyName), value(amount), description(text), score()});
}

// The currency is always "Tip", so spending Counters cannot be reported through this method.
void EventCatalogue::EventoSpend(std::string_view, int cantidad, std::string_view tipo) {
    send(events::spendVirtualCurrency, {currency(currency_names::tip), value(cantidad), itemName(tipo), score()});
}

// The name is sent twice, as "ItemName" and within the description.
void EventCatalogue::EventoOffer(std::string_view, std::string_view name, int itemID) {
    send(events::presentOffer, {itemName(name),
                                itemId(itemID),
                                {"ItemCategory", "PopOnOffer"},
                                description(fmt::format("when the popon offer appears with a {}", name))});
}

// The id comes before the name here, the reverse of EventoOffer().
void EventCatalogue::EventoSelectContent(std::string_view, int itemID, std::string_view name) {
    send(events::selectContent, {{"ContentType", "Boost"},
                                 itemId(itemID),
                                 description("When Popon offer is selected"),
                                 itemName(name),
                                 score(),
                                 totalXp()});
}

// Uses the same event name as EventoEarn(), with the total experience added, so a change to one
// list does not reach the other.
void EventCatalogue::EventoEarnInGame(std::string_view currencyName, int amount, std::string_view text) {
    send(events::earnVirtualCurrency, {currency(currencyName), value(amount), description(text), score(), totalXp()});
}

// A third form of "EarnVirtualCurrency": a charm sold for 30 Counters sends "Value" 30 plus the
// charm's name and colour index.
void EventCatalogue::EventoSellCharm(std::string_view charmName, int color, int amount) {
    send(events::earnVirtualCurrency, {currency(currency_names::counter),
                                       value(amount),
                                       description("Sell Charm"),
                                       {"CharmName", charmName},
                                       {"CharmColor", color},
                                       score()});
}

// Goes out as "UseBoost", like a booster that is used. The currency and "Cost" appear only in the
// list for a purchase and so mark it.
void EventCatalogue::EventoBuyBoost(std::string_view boostType, int price) {
    send(events::useBoost, {currency(currency_names::tip),
                            {"BoostType", boostType},
                            cost(price),
                            description("when a player uses a boost"),
                            score()});
}

// "ItemId" is a text here but a number in EventoOffer(); itemId() takes an int, so the pair is
// written out.
void EventCatalogue::EventoWelcomeOffer(std::string_view name, std::string_view id) {
    send(events::presentOffer, {itemName(name), {"ItemId", id}, {"ItemCategory", "WelcomeOffer"}});
}

// "ContentType" separates the two kinds of "SelectContent": "IapPack" here, "Boost" for a pop-on
// offer.
void EventCatalogue::EventoSelectPack(std::string_view text) {
    send(events::selectContent, {{"ContentType", "IapPack"}, description(text), score(), totalXp()});
}

void EventCatalogue::EventoBuyRemoveAds() {
    send(events::buyRemoveAds, {description("Buy removeAds")});
}

void EventCatalogue::EventoShowShare() {
    send(events::showShare, {levelNumber(), score(), totalXp()});
}

void EventCatalogue::EventoSelectShare() {
    send(events::selectShare, {levelNumber(), score(), totalXp()});
}

void EventCatalogue::EventoAdClick(int type, std::string_view adUnit) {
    send(events::clickTracked, {{"type", type}, {"adUnit", adUnit}, {"adUnitName", adUnit}, {"Currency", adUnit}});
}

void EventCatalogue::EventoAdError(std::string_view adUnit, std::string_view action, std::string_view error) {
    send(events::adError, {{"adUnit", adUnit}, {"error", error}, {"action", action}});
}

} // namespace brinkfall
