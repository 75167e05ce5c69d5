/*
 * Decides when to ask the player for a rating, and carries out the answer. `Awake` settles from
 * the stored prefs whether prompts are live, and `Start` counts the session and sets
 * `rightSession`. From there a prompt comes either at launch, through `CheckConditions`, or from a
 * counted event, and both ways end in `Show`. Events are counted with the game paused, so a path
 * that opens no popup has to resume it.
 */
#include "game/prompts/rating.h"

#include "engine/core/numbers.h"
#include "game/prompts/rating_view.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/platform.h"

#include <fmt/core.h>

#include <cctype>

namespace brinkfall::QV {
namespace {

constexpr std::string_view noVersion = "-1";
constexpr std::int64_t secondsFromYearOneTo1970 = 62'135'596'800;
constexpr float secondsPerMinute = 60;
constexpr float connectionTimeOut = 3;
constexpr float ratePagePauseDelay = 0.06f;

// Local time, stored as text because the number is too large for a 32-bit int.
std::int64_t secondsSinceYearOne() {
    const Clock& clock = platform().clock;
    return secondsFromYearOneTo1970 + clock.nowMs() / 1000 + clock.utcOffsetSeconds();
}

void postpone() {
    prefs().setInt(Prefs::POSTPONED, 1);
    prefs().setString(Prefs::POSTPONE_TIME, std::to_string(secondsSinceYearOne()));
}

// Works byte by byte, so a space becomes %20 and "[" becomes %5b. The bytes are unsigned because
// `isalnum` is undefined for negative values.
std::string urlEncoded(std::string_view text) {
    constexpr std::string_view plainMarks = "-_.!*()";
    std::string encoded;
    for (const unsigned char letter : text)
        if (std::isalnum(letter) || plainMarks.find(char(letter)) != plainMarks.npos)
            encoded += char(letter);
        else
            encoded += fmt::format("%{:02x}", letter);
    return encoded;
}

} // namespace

void Vostrel::Awake() {
    live = true;
    rightSession = false;
    toEmail = platform().settings.feedbackEmail;

    const std::string& version = platform().appVersion;
    // On a first run the version is stored here, so that the comparison below does not take it for
    // an update.
    const std::string stored = prefs().getString(Prefs::APP_VERSION, noVersion);
    if (stored == noVersion)
        prefs().setString(Prefs::APP_VERSION, version);
    else if (stored.empty() || stored.find_first_not_of("0123456789.") != std::string::npos)
        warnOfBadValue(Prefs::APP_VERSION, stored); // It still counts as another version.
    if (prefs().getInt(Prefs::RATED) == 1) {
        // Compared before the next line overwrites the stored version. A player who has rated is
        // asked again only after an update, and only if `showAfterUpdateOnAndroid` allows it.
        const bool updated = prefs().getString(Prefs::APP_VERSION) != version;
        prefs().setString(Prefs::APP_VERSION, version);
        live = updated && showAfterUpdateOnAndroid;
        if (live)
            ResetPrefs();
    }
    // Checked last, so that opting out outweighs an update; `ResetPrefs` leaves it alone.
    if (prefs().getInt(Prefs::OPTED_OUT) == 1)
        live = false;
}

void Vostrel::Start() {
    if (!live)
        return;
    eventCount = refreshCountEverySession ? 0 : storedCount(Prefs::EVENT_COUNT);
    int launch = storedCount(Prefs::SESSION_COUNT);
    addSaturating(launch, 1);
    prefs().setInt(Prefs::SESSION_COUNT, launch);
    // With a count of 2, sessions 2, 4 and 6 go on. In the others `rightSession` stays false,
    // which also holds back prompts from events.
    if (showOnAlternateSessions && launch % alternateSessionCount != 0)
        return;

    const auto begin = [this, launch](bool counts) {
        rightSession = counts;
        // Without a connection the session is handed back: launch 4 stores 3, so the next launch
        // is number 4 again and gets its chance.
        if (!counts)
            prefs().setInt(Prefs::SESSION_COUNT, launch - 1);
        CheckConditions();
    };
    if (showOnAlternateSessions && requireInternetConnection)
        IsNetworkAvailable(begin);
    else
        begin(true);
}

void Vostrel::CheckConditions() {
    if (!rightSession || !displayOnLaunch)
        return;
    if (prefs().getInt(Prefs::POSTPONED) != 0) {
        if (isCoolingDown())
            return;
        prefs().setInt(Prefs::POSTPONED, 0);
    }
    jobs().after(delayAfterLaunch * secondsPerMinute, [this] { Show(); });
}

void Vostrel::IncreaseEventCount() {
    if (!live)
        return play().ResumeGame();
    countEvents(1);
    // With a count of 3, events 3, 6 and 9 may ask.
    if (eventCount % customEventCount != 0 || !rightSession)
        return play().ResumeGame();
    if (!requireInternetConnection)
        return Show();
    if (isCoolingDown())
        return play().ResumeGame();
    IsNetworkAvailable([this](bool available) {
        if (available)
            return Show();
        // The event is taken back, so that the next one lands on the same multiple and tries
        // again.
        countEvents(-1);
        play().ResumeGame();
    });
}

void Vostrel::countEvents(int change) {
    addSaturating(eventCount, change);
    prefs().setInt(Prefs::EVENT_COUNT, eventCount);
}

bool Vostrel::isCoolingDown() const {
    const std::string stored = prefs().getString(Prefs::POSTPONE_TIME);
    const auto since = parseNumber<std::int64_t>(stored);
    if (!since && !stored.empty())
        warnOfBadValue(Prefs::POSTPONE_TIME, stored);
    // No time, or an unreadable one, counts as 0, which is so long ago that no cooldown applies.
    // The subtraction is done in doubles, so an extreme stored value cannot overflow.
    return double(secondsSinceYearOne()) - double(since.value_or(0)) < postponeCooldownInMinutes * secondsPerMinute;
}

void Vostrel::Show() {
    // Checked again here, as the player may have rated during the delay or the connection check.
    if (!live || prefs().getInt(Prefs::RATED) == 1)
        play().ResumeGame();
    else
        SpawnVostrel();
}

void Vostrel::SpawnVostrel() {
    PopUpVostrel->SetUIText(title, message, optOutButton, postponeButton, rateButton);
    PopUpVostrel->open();
}

void Vostrel::Enjoy() {
    play().ResumeGame();
    PopUpVostrel->questionRate->active = false;
    PopUpVostrel->PopUpRate->active = true;
    // The game runs for 0.06 seconds between the pages. The pause comes back only if the rating
    // page is still open, or closing it quickly would leave the game stopped.
    jobs().after(ratePagePauseDelay, [this] {
        if (PopUpVostrel->PopUpRate->active)
            play().PauseGame();
    });
}

void Vostrel::NoEnjoy() {
    postpone();
    if (!toEmail.empty())
        platform().links->open(feedbackLink());
    play().ResumeGame();
}

void Vostrel::Rate() {
    // Stored before the link opens, so that it counts even if the player does not come back from
    // the store.
    prefs().setInt(Prefs::RATED, 1);
    if (const std::string page = storePage(); !page.empty())
        platform().links->open(page);
    else
        PopUpVostrel->thank();
    play().ResumeGame();
    live = false;
}

void Vostrel::Later() {
    postpone();
    play().ResumeGame();
}

// Whoever writes has said no before seeing the stars.
std::string Vostrel::feedbackLink() const {
    return fmt::format("mailto:{}?subject={}&body={}", toEmail,
                       urlEncoded(includeGivenRating ? subject + " [0 Stars]" : subject), urlEncoded(text));
}

std::string Vostrel::storePage() {
    const Settings& settings = platform().settings;
    if (!Estatica.b_NoUserFirebase)
        return settings.storeUrl;
    return Estatica.paisUser == "GB" || Estatica.paisUser == "UK" ? settings.otherStoreUrlUk : settings.otherStoreUrlUs;
}

// The answer may come before this returns, when offline or without a URL to try, or later from the
// request. The request keeps its own copy of `answer`, since the reference may be gone by then.
void Vostrel::IsNetworkAvailable(const std::function<void(bool)>& answer) {
    const bool online = platform().device->isOnline();
    if (const std::string& url = platform().settings.connectivityUrl; online && !url.empty())
        platform().http->get(url, connectionTimeOut, [answer](const HttpResponse& response) { answer(response.ok()); });
    else
        answer(online);
}

void Vostrel::ResetPrefs() {
    for (const std::string_view key : {Prefs::SESSION_COUNT, Prefs::EVENT_COUNT, Prefs::RATED, Prefs::POSTPONED})
        prefs().setInt(key, 0);
    prefs().setString(Prefs::POSTPONE_TIME, "0");
}

void Vostrel::HardResetPrefs() {
    ResetPrefs();
    prefs().setInt(Prefs::OPTED_OUT, 0);
    // This makes the next `Awake` act as on a first run.
    prefs().setString(Prefs::APP_VERSION, noVersion);
}

} // namespace brinkfall::QV
