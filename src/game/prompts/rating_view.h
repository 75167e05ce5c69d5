#pragma once

#include "engine/ui/widget.h"
#include "game/kit/widgets_fwd.h"
#include "game/prompts/rating.h"

#include <array>

namespace brinkfall {

enum class Hue;

/// The rating prompt: a page that asks whether the player enjoys the game, and after a yes one with the stars.
class VostrelUI : public Widget {
public:
    explicit VostrelUI(Vostreles style);

    void SetUIText(std::string title, std::string message, std::string optOut, std::string later, std::string rate);
    /// Opens on the question.
    void open();
    /// Takes the place of the store page when there is none.
    void thank();

    // The buttons' handlers.
    void Enjoy();
    void NoEnjoy();
    void Rate();
    void Later();
    void MatarQuestionPopUp(); ///< Closes the question without an answer.
    void Stars(int count);

    Widget* questionRate = nullptr;
    Widget* PopUpRate = nullptr;
    int rating = 0;

private:
    void buildQuestionPage(Hue hue);
    void buildRatePage(Hue hue);
    void hide(Widget& page);
    void Die() { active = false; }

    Label* titleText = nullptr;
    Label* messageText = nullptr;
    Button* optOutButton = nullptr;
    Label* optOutText = nullptr;
    Button* laterButton = nullptr;
    Label* laterText = nullptr;
    Button* rateButton = nullptr;
    Label* rateText = nullptr;
    std::array<Image*, 5> stars{};
    Widget* thanks_ = nullptr;
};

} // namespace brinkfall
