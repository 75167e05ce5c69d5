#pragma once

#include "game/analytics/event_names.h"

namespace brinkfall {

struct TaskGUI;

/// Builds the game's analytics events and hands them to `Estatica.CreaFirebaseEvento`.
struct EventCatalogue {
    /// Any key that is not one of `events`, such as "Flow_12", is sent as a trace of the flow under its own name.
    static void Evento(std::string_view clave);
    // These send nothing for a key that does not take their kind of argument.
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
};
inline constexpr EventCatalogue _Firebaseevento;

} // namespace brinkfall
