#pragma once

#include "game/analytics/event_names.h"

#include <string_view>

namespace brinkfall {

struct TaskGUI;

/// Builds the game's analytics events and hands them to `Estatica.CreaFirebaseEvento`.
struct EventCatalogue {
    /// Any key that is not one of `events`, such as "Flow_12", is sent as a trace of the flow under its own name; one
    /// that does not begin as a trace does is also reported to `onUnknownKey`.
    static void Evento(std::string_view clave);
    // These send nothing for a key that does not take their kind of argument, and report it.
    static void Evento(std::string_view clave, std::string_view infoA);
    static void Evento(std::string_view clave, int infoA);
    static void Evento(std::string_view clave, const TaskGUI& taskStatus);

    static void EventoVisitPiggyBank();
    static void EventoOpenPiggyBank(std::string_view piggy, std::string_view reward);
    static void EventoVisitBoostMenu();
    static void EventoEarnBoost(std::string_view boosterType, int total, int cost);
    static void EventoVisitCollections(int value);
    static void EventoCollectCards(std::string_view category, int cardId, int cardstogo, int rare);
    static void EventoCollectionComplete(std::string_view category);

    /// "EarnVirtualCurrency" in its usual form; `currency` is one of `currency_names`.
    static void EventoEarn(std::string_view currency, int amount, std::string_view description);
    // These three do not use `clave`.
    /// `cantidad` Tips were spent on the item `tipo`.
    static void EventoSpend(std::string_view clave, int cantidad, std::string_view tipo);
    /// A pop-on offer was shown.
    static void EventoOffer(std::string_view clave, std::string_view itemName, int itemID);
    /// A pop-on offer was taken.
    static void EventoSelectContent(std::string_view clave, int itemID, std::string_view itemName);

    /// "EarnVirtualCurrency" with the experience, as the question and plinko send it.
    static void EventoEarnInGame(std::string_view currency, int amount, std::string_view description);
    /// A charm of `color` (its index) was sold for `value` Counters.
    static void EventoSellCharm(std::string_view charmName, int color, int value);
    /// A booster was bought with `price` Tips; sent after its "SpendVirtualCurrency".
    static void EventoBuyBoost(std::string_view boostType, int price);
    /// A welcome offer was shown; `id` is a text such as "W1".
    static void EventoWelcomeOffer(std::string_view name, std::string_view id);
    /// A pack of the shop's offers was chosen.
    static void EventoSelectPack(std::string_view description);
    static void EventoBuyRemoveAds();
    static void EventoShowShare();
    static void EventoSelectShare();
    static void EventoAdClick(int type, std::string_view adUnit);
    static void EventoAdError(std::string_view adUnit, std::string_view action, std::string_view error);

    /// Hears of a key that no event of its overload takes and that is no flow's trace; it logs an error, and the tests
    /// fail on it. The one-argument overload still sends such a key as a trace.
    static inline void (*onUnknownKey)(std::string_view clave) = nullptr;
};
inline constexpr EventCatalogue _Firebaseevento;

} // namespace brinkfall
