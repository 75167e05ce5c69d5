#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

#include <span>
#include <string>
#include <string_view>

namespace brinkfall {

struct Place;

/// They must outlive their showing.
using TutorialTexts = std::span<const std::string_view>;

/// Shows a list of texts one by one, each until its OK button is pressed.
class TutorialTextPanel {
public:
    void build(Place place, std::string buttonName);
    /// `done` runs when the panel has left, after the last text.
    void show(TutorialTexts texts, Action done);

private:
    void showFirstText();
    void leave();

    Widget* root_ = nullptr;
    Label* text_ = nullptr;
    Button* ok_ = nullptr;
    TutorialTexts textsLeft_;
    Action done_;
};

} // namespace brinkfall
