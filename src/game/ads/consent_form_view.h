#pragma once

#include "game/kit/dialog.h"
#include "platform/consent.h"

namespace brinkfall {

/// Draws the consent form for the platform. Its two answers are equally easy to give.
class ConsentFormView final : public ConsentForm, Pinned {
public:
    ConsentFormView();
    ~ConsentFormView();

    void ask(std::function<void(bool allowed)> answer) override;

private:
    void addAnswer(float y, std::string name, std::string text, Hue hue, bool allows);

    Dialog dialog_;
    std::function<void(bool)> answer_;
};

} // namespace brinkfall
