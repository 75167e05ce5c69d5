#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brinkfall {

class VostrelUI;

/// The looks that the rating prompt comes in.
enum class Vostreles { VostrelUI01, VostrelUI02, VostrelUI03 };

namespace QV {

struct Prefs {
    static constexpr std::string_view SESSION_COUNT = "QV_VL_SessionCount";
    static constexpr std::string_view EVENT_COUNT = "QV_VL_EventCount";
    static constexpr std::string_view RATED = "QV_VL_Rated";
    static constexpr std::string_view POSTPONED = "QV_VL_Postponed";
    /// Whole seconds of the local clock since the start of year 1, as text.
    static constexpr std::string_view POSTPONE_TIME = "QV_VL_PostponeTime";
    static constexpr std::string_view OPTED_OUT = "QV_VL_OptedOut";
    static constexpr std::string_view APP_VERSION = "QV_VL_AppVersion";
};

/// Decides when the player is asked for a rating, and acts on the answer.
struct Vostrel {
    /// Goes live, unless the player has rated this version or opted out.
    void Awake();
    /// Counts this launch.
    void Start();

    /// Counts a rating event. The caller pauses the machine; this either shows the prompt or resumes it.
    void IncreaseEventCount();
    void Show();

    // The answers.
    void Enjoy();
    void NoEnjoy();
    void Rate();
    void Later();

    /// The mail link that NoEnjoy opens.
    std::string feedbackLink() const;
    /// The page that Rate opens; empty when this copy of the game has none.
    static std::string storePage();
    static void IsNetworkAvailable(const std::function<void(bool available)>& answer);
    static void ResetPrefs();
    static void HardResetPrefs();

    bool showOnAlternateSessions = false;
    int alternateSessionCount = 1;
    /// Also makes rating events respect the cooldown.
    bool requireInternetConnection = true;
    bool refreshCountEverySession = false;
    int customEventCount = 1; ///< Every so many events bring the prompt.
    bool displayOnLaunch = false;
    float delayAfterLaunch = 5; ///< Minutes.
    float postponeCooldownInMinutes = 60;
    bool showAfterUpdateOnAndroid = true; ///< A player who has rated is asked again after an update.
    Vostreles vostrelStyles = Vostreles::VostrelUI01;

    // A button without a label is hidden.
    std::string title = "RATE US";
    std::string message = "We are so glad!\nHow many stars would you give?";
    std::string rateButton = "Rate";
    std::string postponeButton = "Later";
    std::string optOutButton;

    // The feedback mail. Without an address none is opened.
    std::string toEmail;
    std::string subject = "Brinkfall Surge! feedback";
    std::string text = "Here is what would make the game better:\n";
    bool includeGivenRating = false;

    bool live = false;         ///< Once this is off, nothing prompts again in this run.
    bool rightSession = false; ///< This launch may prompt.
    int eventCount = 0;
    VostrelUI* PopUpVostrel = nullptr;

private:
    void CheckConditions();
    void SpawnVostrel();
    void countEvents(int change);
    bool isCoolingDown() const;
};

} // namespace QV

inline QV::Vostrel _Vostrel;

} // namespace brinkfall
