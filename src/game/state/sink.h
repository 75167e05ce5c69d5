#pragma once

#include "platform/analytics.h"

#include <vector>

namespace brinkfall {

using EventParamList = std::vector<EventParam>;

/// The part of `Estatica` through which every analytics event leaves.
struct AnalyticsSink {
    /// Sends the event with its parameters in this order. It is dropped for good while the start-up gate is shut, and
    /// when the configuration comes from the JSON file.
    static void CreaFirebaseEvento(const EventParamList& parametros, std::string_view nombre_evento);
};

} // namespace brinkfall
