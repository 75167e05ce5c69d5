/*
 * Decides whether ads may be requested, from a setting and one stored answer. The answer is
 * written when the form closes and read back from the preferences on each query, so no copy is
 * held here. Results go out through finish, which posts them to the mailbox.
 */
#include "platform/desktop/local_consent.h"

#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr std::string_view answerKey = "adsAllowed";

} // namespace

void LocalConsent::update(Done done) {
    if (faults.updateFails)
        return finish(std::move(done), "The consent information could not be updated");
    finish(std::move(done));
}

void LocalConsent::showFormIfRequired(Done done) {
    // An earlier refusal counts as an answer too, so the player is not asked again.
    if (privacyOptionsRequired() && !platform_.preferences.has(answerKey))
        return showPrivacyOptions(std::move(done));
    finish(std::move(done));
}

void LocalConsent::showPrivacyOptions(Done done) {
    if (faults.formFails || !platform_.consentForm)
        return finish(std::move(done), "The consent form could not be shown");
    platform_.consentForm->ask([this, done](bool allowed) {
        // Stored as 1 or 0, replacing any earlier answer, and before finish, so that canRequestAds
        // already reflects it when done runs.
        platform_.preferences.setInt(answerKey, allowed);
        finish(done);
    });
}

bool LocalConsent::privacyOptionsRequired() const {
    return platform_.settings.consentRequired;
}

bool LocalConsent::canRequestAds() const {
    return !privacyOptionsRequired() || platform_.preferences.getInt(answerKey) == 1;
}

void LocalConsent::finish(Done done, std::optional<std::string> error) {
    platform_.mailbox.post(std::bind_front(std::move(done), std::move(error)));
}

} // namespace brinkfall
