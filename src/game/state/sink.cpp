/*
 * Passes an event straight on to the platform's analytics when `firebaseReady` is set and
 * `b_NoUserFirebase` is not; nothing is kept for later.
 */
#include "game/state/sink.h"

#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {

void AnalyticsSink::CreaFirebaseEvento(const EventParamList& parametros, std::string_view nombre_evento) {
    if (Estatica.firebaseReady && !Estatica.b_NoUserFirebase)
        platform().analytics->logEvent(nombre_evento, parametros);
}

} // namespace brinkfall
