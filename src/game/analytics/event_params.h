#pragma once

#include "platform/analytics.h"

/// The parameters that many events share, from which `events.cpp` builds each event's list. A feature never sends a
/// list of its own: it names the event, and the catalogue adds the parameters, as in
///
///     _Firebaseevento.Evento(events::screenView, "Boost");
///     _Firebaseevento.EventoBuyRemoveAds();
///
/// A new event gets its name in `event_names.h` and its list in `events.cpp`; a key that the catalogue does not know
/// fails the tests.
namespace brinkfall::params {

// Read from the game at the moment of the call.
EventParam score();       ///< "Score": the Counters ever dropped.
EventParam totalXp();     ///< "XP": the experience ever earned.
EventParam levelXp();     ///< "XP": that of the current level's row.
EventParam counters();    ///< "Counters"
EventParam tips();        ///< "Tips"
EventParam levelNumber(); ///< "Level", as the player sees it.
EventParam levelIndex();  ///< "Level", counted from 0.

EventParam description(std::string_view text); ///< "SendDescription"
EventParam currency(std::string_view name);    ///< "VirtualCurrencyName"
EventParam value(int amount);                  ///< "Value"
EventParam cost(int tips);                     ///< "Cost"
EventParam itemName(std::string_view name);    ///< "ItemName"
EventParam itemId(int id);                     ///< "ItemId"

} // namespace brinkfall::params
