/*
 * Holds the start of the game until configuration values are in force or the wait is given up,
 * then passes control to the machine's start-up. Start launches a repeating poll and one request,
 * either for a JSON file or through the chain of service callbacks from connect to
 * firebaseFetchListoAsync. The branches of that chain meet in Estatica.firebaseReady, which poll
 * watches, so it hands over once however the gate was opened. Update runs the clock behind the
 * time-out. Service callbacks go through whileAlive and are dropped once this object is gone.
 */
#include "game/config/startup_gate.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/config/apply_values.h"
#include "game/config/remote_keys.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "platform/platform.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr std::string_view sessionsKey = "session_counter";
/// Set at the first start ever.
constexpr StoredMark firstRun{"hyperbid", 1};
// A stored 1 makes connect register the built-in defaults; poll writes 0 once the gate is open.
constexpr std::string_view registerDefaultsKey = "firebaseSetVars";
constexpr std::string_view pollTag = "inicioFirebase";
constexpr std::string_view reconnectTag = "Reconectando";
constexpr std::string_view noInternet = "NO_INTERNET";

constexpr float pollInterval = 0.1f;
constexpr float handOverDelay = 0.03f;
constexpr float reconnectInterval = 2;
constexpr float stopped = -1;

// These percentages must keep rising, 42, then 46 to 51, then 52, or the progress shown would run
// backwards.
constexpr int startPercent = 42;
constexpr int firstWaitingPercent = 46;
constexpr int lastWaitingPercent = 51;
constexpr int openPercent = 52;

void countSession() {
    if (!isMarked(firstRun)) {
        prefs().setInt(sessionsKey, 0);
        setMark(firstRun);
    }
    // The upper bound of max - 1 leaves room for the + 1, so the counter cannot overflow. The
    // first start stores 1, the next one 2.
    Estatica.session_counter = prefs().getInt(sessionsKey, 0, 0, std::numeric_limits<int>::max() - 1) + 1;
    prefs().setInt(sessionsKey, Estatica.session_counter);
    logDebug("GDPR IFDA SESSION NUMBER {}", Estatica.session_counter);
}

// Also changes the hint at random; Update calls showProgress directly, so the hint stays put
// during the wait.
void showStep(int percent) {
    canvas().loader.showProgress(percent);
    _Canvas.SetText(&Loader::hintBarsa, std::string(Estatica.ElegirHintBarsaRandom()));
}

void startLoadingMusic() {
    if (prefs().getInt(keys::musicOn, 1) == 1)
        machine().musicSystem.playLooped(clipOf(Music::Loading));
}

} // namespace

void FirebaseTarvo::Start() {
    logDebug("-APP- AQUI INICIA CLASE FIREBASE");
    countSession();
    showStep(startPercent);
    canvas().loader.barra->fillAmount = firstWaitingPercent / 100.f;
    startLoadingMusic();

    online = platform().device->isOnline();
    jobs().repeat(
        pollInterval, pollInterval, Jobs::forever, [this] { poll(); }, pollTag);

    if (const std::string& url = platform().settings.jsonConfigUrl; !url.empty()) {
        Estatica.b_NoUserFirebase = true;
        Estatica.amazonJSONurl = url;
    }
    if (Estatica.b_NoUserFirebase)
        GetRequest(Estatica.amazonJSONurl);
    else
        connect();
}

void FirebaseTarvo::Update(float seconds) {
    if (timeOutCont < 0)
        return;
    timeOutCont += seconds;
    // A reloaded scene passes the gate at once, and its bar must not be pulled back while its fetch runs.
    if (timeOutCont > 1 && !Estatica.firebaseReady) {
        // With timeOutCont at 1.5 the ceiling is 2 and the step 0, giving 46; at 3.2 they are 4
        // and 2, giving 48. Past 6 seconds the result stays at 51.
        const int stepsAfterFirst = static_cast<int>(std::ceil(timeOutCont)) - 2;
        canvas().loader.showProgress(std::min(firstWaitingPercent + stepsAfterFirst, lastWaitingPercent));
    }
    if (timeOutCont >= timeOut)
        finFirebaseManual();
}

// Applies no values: it raises the flag for poll and stops the clock, so that Update does not come
// back here.
void FirebaseTarvo::finFirebaseManual() {
    logDebug("timeout paso");
    Estatica.firebaseReady = true;
    timeOutCont = stopped;
}

void FirebaseTarvo::UpdateFirebaseVars() {
    // remoteConfig stays null until the dependency check in connect has succeeded, and it is
    // dereferenced below.
    if (Estatica.b_NoUserFirebase || !remoteConfig)
        return;
    logDebug("-APP- voy a llamar a updateFirebaseVars");
    remoteConfig->fetch(whileAlive([this](bool fetched) {
        if (!fetched)
            return;
        const bool activated = remoteConfig->activate();
        logDebug("-APP- -Resultado de traer variables {}", activated);
        applyServiceValues(*remoteConfig);
        machine().LoadVariablesAsync();
    }));
}

bool FirebaseTarvo::CheckIfExistInRemoteConfig(std::string_view key) const {
    return remoteConfig && remoteConfig->holds(key);
}

void FirebaseTarvo::connect() {
    // Read before the asynchronous check, because poll may write 0 under this key before the
    // answer arrives.
    const bool existeFirebase = prefs().getInt(registerDefaultsKey, Estatica.firebaseSetVars) == 1;
    platform().remoteConfig->checkDependencies(whileAlive([=, this](const std::optional<std::string>& problem) {
        logDebug("-APP- trataremos de iniciar esto");
        if (problem) {
            logDebug("-APP- NO SE INICIO FIREBASE!!");
            logError("Could not resolve all Firebase dependencies: {}", *problem);
            finFirebaseManual();
            return;
        }
        Estatica.fireTarvo = remoteConfig = platform().remoteConfig.get();
        if (existeFirebase)
            setFirebaseVarsAsync();
        logDebug("-APP- SE INICIO FIREBASE ahora a obtener el token y las remote vars");
        if (online)
            getIdANDTOKEN();
        else
            startOffline();
    }));
}

void FirebaseTarvo::startOffline() {
    logDebug("-APP- NO HAY INTERNET!!! ");
    Estatica.firebaseTOKEN = Estatica.firebaseID = noInternet;
    logDebug("-APP- FIREBASE TOKEN: {}", noInternet);
    logDebug("-APP- FIREBASE ID: {}", noInternet);
    finFirebaseManual();
}

void FirebaseTarvo::setFirebaseVarsAsync() {
    RemoteValues defaults;
    for (auto& [key, value] : defaultValues())
        defaults.emplace(std::move(key), std::move(value));
    remoteConfig->setDefaults(std::move(defaults));
    logDebug("-APP- FIN seteando variables de firebase defaults values");
}

void FirebaseTarvo::getIdANDTOKEN() {
    logDebug("iniciando el get token");
    // One clock covers both the installation request and the fetch that follows; it is not
    // restarted between them.
    timeOutCont = 0;
    getIdANDTOKENSolo([this] { getFirebaseVars(); });
}

void FirebaseTarvo::getIdANDTOKENSolo(Action then) {
    remoteConfig->requestInstallation(whileAlive([then](const Installation& installation) {
        Estatica.firebaseTOKEN = installation.token;
        Estatica.firebaseID = installation.id;
        logDebug("-APP- FIREBASE ID: {}", installation.id);
        if (then)
            then();
    }));
}

void FirebaseTarvo::getFirebaseVars() {
    logDebug("-APP- voy a llamar a getFirebaseVars");
    logDebug("irreal esto...");
    logDebug("Fetching data...");
    remoteConfig->fetch(whileAlive([this](bool fetched) { ActivateRetrievedRemoteConfigValues(fetched); }));
}

// A failed fetch leaves the clock running, so the gate then opens through Update when timeOut is
// reached, 10 seconds after getIdANDTOKEN unless changed.
void FirebaseTarvo::ActivateRetrievedRemoteConfigValues(bool fetched) {
    logDebug("hasta aqui llegamos");
    if (!fetched)
        return;
    remoteConfig->activate();
    logDebug("Remote data loaded and ready (last fetch time {}).", remoteConfig->lastFetchMs());
    firebaseFetchListoAsync();
}

// The values are applied before firebaseReady is set, so the hand-over that poll schedules finds
// them in force. An answer that comes after the time-out is still applied, but does not make poll
// hand over again.
void FirebaseTarvo::firebaseFetchListoAsync() {
    timeOutCont = stopped;
    logDebug("QUE VALOR ME TRAIGO COMO TENGO EL BANNER  {}", remoteConfig->value(bannerKey).value_or("0"));
    logDebug("QUE VALOR ME TRAIGO COMO TENGO EL GDPR  {}", remoteConfig->value("_GDPR").value_or("0"));
    applyServiceValues(*remoteConfig);
    Estatica.firebaseReady = true;
    logDebug("Firebase ready True");
    logDebug("Is crashlytics enabled: False");
}

void FirebaseTarvo::poll() {
    if (Estatica.firebaseReady) {
        logDebug("-APP- se inicio firebase EN TEORIA");
        jobs().kill(pollTag);
        prefs().setInt(registerDefaultsKey, 0);
        if (!online)
            jobs().repeat(
                reconnectInterval, reconnectInterval, Jobs::forever, [this] { Reconectando(); }, reconnectTag);
        showStep(openPercent);
        jobs().after(handOverDelay, [] { machine().LoadVariablesAsync(); });
    } else if (firebaseFailed) {
        jobs().kill(pollTag);
        logDebug("firebase failed");
    }
}

void FirebaseTarvo::Reconectando() {
    online = platform().device->isOnline();
    if (!online) {
        logDebug("sín internet");
        return;
    }
    logDebug("volvio internet");
    jobs().kill(reconnectTag);
    // Null when connect was not taken or its dependency check failed. Without a follow-up action
    // only the token and id are renewed; no values are fetched and no clock starts.
    if (remoteConfig)
        getIdANDTOKENSolo();
}

} // namespace brinkfall
