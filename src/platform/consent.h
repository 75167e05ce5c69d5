#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brinkfall {

/// The service that knows whether the player allows ads. Callbacks run on the main thread, in a later frame.
class Consent {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    /// Finds out what is required where the player is.
    virtual void update(Done done) = 0;
    /// Asks the player, unless no answer is needed or one is known.
    virtual void showFormIfRequired(Done done) = 0;
    /// Lets the player answer again.
    virtual void showPrivacyOptions(Done done) = 0;

    /// Whether the game must offer a way to `showPrivacyOptions`.
    virtual bool privacyOptionsRequired() const = 0;
    virtual bool canRequestAds() const = 0;
};

/// Where a service that cannot draw has the game ask its question.
class ConsentForm {
public:
    virtual void ask(std::function<void(bool allowed)> answer) = 0;

protected:
    ~ConsentForm() = default;
};

} // namespace brinkfall
