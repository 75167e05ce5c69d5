#pragma once

#include "platform/analytics.h"

/// The parameters that many events share, for those who build their own list:
///
///     Estatica.CreaFirebaseEvento({params::description("Buy removeAds"), params::score()}, "buy_removeAds");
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
