#pragma once

#include "engine/core/action.h"

#include <memory>
#include <string>
#include <string_view>

namespace brinkfall {

class RemoteConfig;
struct HttpResponse;

/// The start-up gate. Turns the remote configuration into the game's tunables, sets `Estatica.firebaseReady` and hands
/// over to the machine's start-up. Whatever goes wrong, it opens within `timeOut` with the values then in force; values
/// that come later are still applied.
class FirebaseTarvo : Pinned {
public:
    /// Counts the start, moves the loader on, starts the music and asks for the values.
    void Start();
    /// Runs the time-out.
    void Update(float seconds);

    /// Opens the gate without waiting any longer.
    void finFirebaseManual();
    /// Fetches and applies the values again, then runs the machine's start-up again.
    void UpdateFirebaseVars();
    bool CheckIfExistInRemoteConfig(std::string_view key) const;

    /// Applies an {"Items":[...]} configuration file. False, with nothing applied, when the text is not one.
    static bool setJsonAmazon(std::string_view json);

    // Aids for whoever writes a configuration. The game calls none of them.
    /// Writes a configuration file that holds the defaults to the debug log.
    static void CreateFirebaseJson();
    /// The value that a configuration is advised to give this key, or -1.
    static int CheckItemKey(std::string_view key);
    static void DebugFirebaseConfigValue() {}
    /// Logs sample events, whether or not the gate is open.
    static void eventoFirebase();

    float timeOut = 10;
    /// The seconds waited so far; negative while nothing is awaited.
    float timeOutCont = -1;
    bool online = true;
    /// Gives up: the machine's start-up is never begun.
    bool firebaseFailed = false;

private:
    // The remote service, in the order of its steps.
    void connect();
    void startOffline();
    void setFirebaseVarsAsync();
    void getIdANDTOKEN();
    void getIdANDTOKENSolo(Action then = {});
    void getFirebaseVars();
    void ActivateRetrievedRemoteConfigValues(bool fetched);
    void firebaseFetchListoAsync(); ///< The fetch is ready.

    // The JSON file.
    void GetRequest(const std::string& uri);
    static void takeConfigFile(const HttpResponse& response);

    void poll();
    void Reconectando(); ///< Checks whether the network is back.

    /// An answer may come after the scene that asked for it is gone; it is then dropped.
    template <class Callback>
    auto whileAlive(Callback callback) {
        return [alive = std::weak_ptr(alive_), callback](const auto&... answer) {
            if (!alive.expired())
                callback(answer...);
        };
    }

    RemoteConfig* remoteConfig = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

} // namespace brinkfall
