#pragma once

#include "platform/consent.h"

namespace brinkfall {

struct Platform;

/// Asks on `Platform::consentForm` when `consentRequired` is set, and keeps the answer with the preferences.
class LocalConsent final : public Consent {
public:
    /// The ways in which a real service goes wrong, to be switched on at any time.
    struct Faults {
        bool updateFails = false;
        bool formFails = false;
    };

    explicit LocalConsent(Platform& platform) : platform_(platform) {}

    void update(Done done) override;
    void showFormIfRequired(Done done) override;
    void showPrivacyOptions(Done done) override;
    bool privacyOptionsRequired() const override;
    bool canRequestAds() const override;

    Faults faults;

private:
    void finish(Done done, std::optional<std::string> error = {});

    Platform& platform_;
};

} // namespace brinkfall
