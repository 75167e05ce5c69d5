/*
 * Builds the two pages of the rating prompt and passes the player's answers on to _Vostrel. The
 * constructor builds both pages once, under one shared shade. After that, open resets the prompt
 * to the question with no star lit, and SetUIText supplies the words of the star page, which are
 * empty until then. The handlers that close the prompt go through hide, which drops the page at
 * once, lets the shade fade and then switches off the whole widget, ready for the next open.
 */
#include "game/prompts/rating_view.h"

#include "game/audio/sound_player.h"
#include "game/kit/kit.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr const char* hideClip = "Hide";
// Indexed by the value of Vostreles, so the order must follow the enumerators and each look needs
// an entry: VostrelUI03 has the value 2 and gets Teal.
constexpr std::array styleHues{Hue::Gold, Hue::Purple, Hue::Teal};
constexpr Color emptyColor = rgb(0x6A58A8);
constexpr Color filledColor = white;
constexpr float starPitch = 152;
constexpr float thanksSeconds = 2;

/// The pages share the prompt's shade, so that it does not blink between them.
Dialog addPromptPage(Widget& parent, DialogOptions options) {
    const Dialog page = addDialog(parent, std::move(options));
    page.shade.active = false;
    return page;
}

/// One of the two buttons at the foot of a page: `side` is -1 or 1.
TextButton addAnswer(const Dialog& page, float side, std::string name, std::string text, Hue hue, Action handler) {
    const TextButton answer =
        addTextButton(page.content, Place::bottom(side * 200, -74, 380, 128), std::move(name), std::move(text), hue);
    TarvoMono::SetButtonEvent(answer.button, std::move(handler));
    return answer;
}

} // namespace

VostrelUI::VostrelUI(Vostreles style) {
    active = false;
    Image& shade = addShade(*this);
    playOnShow(*this, fadeIn(shade));
    animation.add(hideClip, fadeOut(shade));
    buildQuestionPage(styleHues[size_t(style)]);
    buildRatePage(styleHues[size_t(style)]);

    // The thanks live in the Effects layer and not under this widget, so they can still show once
    // hide has switched the prompt off.
    const PrizeMessage thanks = addPrizeMessage(layer(Layer::Effects), art::icons::star, "", thanksSeconds);
    thanks.amount.text = "Thank you!";
    thanks_ = &thanks.root;
}

void VostrelUI::buildQuestionPage(Hue hue) {
    const Dialog page =
        addPromptPage(*this, {.title = "HAVING FUN?", .size = {900, 960}, .closeName = "enjoyClose", .hue = hue});
    questionRate = &page.root;
    addRays(page.content, Place::top(0, 220, 560, 560));
    Image& pile = page.content.add<Image>(Place::top(0, 220, 340, 340), art::icons::counter_pile);
    playOnShow(pile, bob(pile));
    addSparkles(page.content, Place::top(0, 220, 520, 340));
    page.content.add<Label>(Place::top(0, 520, 760, 170), "Are you enjoying\nBrinkfall Surge?", type::message);

    addAnswer(page, -1, "noEnjoyButton", "Not really", Hue::Purple, [this] { NoEnjoy(); });
    addAnswer(page, 1, "enjoyButton", "Yes!", Hue::Green, [this] { Enjoy(); });
    TarvoMono::SetButtonEvent(*page.close, [this] { MatarQuestionPopUp(); });
}

void VostrelUI::buildRatePage(Hue hue) {
    const Dialog page = addPromptPage(*this, {.size = {900, 780}, .hue = hue});
    PopUpRate = &page.root;
    titleText = &page.title;
    messageText = &page.content.add<Label>(Place::top(0, 115, 760, 150), "", type::message);

    addGlow(page.content, Place::top(0, 320, 860, 340), withAlpha(palette::gold, 0.35f));
    for (int i = 0; i < int(stars.size()); ++i) {
        // The offsets are -304, -152, 0, 152 and 304: subtracting 2 centres a row of exactly five.
        // Index i stands for a rating of i + 1.
        Button& button =
            page.content.add<Button>(Place::top(float(i - 2) * starPitch, 320, 144, 144), fmt::format("stars[{}]", i));
        stars[size_t(i)] = &button.add<Image>(Place::fill(), art::icons::star);
        TarvoMono::SetButtonEvent(button, [this, i] {
            _Sound.PlayOneShot(Sound::Click);
            Stars(i + 1);
        });
    }

    const TextButton later = addAnswer(page, -1, "laterButton", "", Hue::Purple, [this] { Later(); });
    laterButton = &later.button;
    laterText = &later.label;
    const TextButton rate = addAnswer(page, 1, "rateButton", "", Hue::Green, [this] { Rate(); });
    rateButton = &rate.button;
    rateText = &rate.label;
    optOutButton = &page.card.add<Button>(Place::bottom(0, 70, 500, 90), "optOutButton");
    optOutText = &optOutButton->add<Label>(Place::fill(), "", type::body);
}

void VostrelUI::SetUIText(std::string title, std::string message, std::string optOut, std::string later,
                          std::string rate) {
    // The emptiness tests must come before the moves below, because a moved-from string has no
    // content to rely on.
    optOutButton->active = !optOut.empty();
    laterButton->active = !later.empty();
    titleText->text = std::move(title);
    messageText->text = std::move(message);
    optOutText->text = std::move(optOut);
    laterText->text = std::move(later);
    rateText->text = std::move(rate);
}

void VostrelUI::open() {
    active = questionRate->active = true;
    PopUpRate->active = false;
    // Drops the rating of an earlier showing, so the rate button stays disabled until a star is
    // tapped.
    Stars(0);
}

void VostrelUI::thank() {
    showFor(*thanks_, thanksSeconds);
}

// Unlike NoEnjoy, Rate and Later, this does not call hide: the prompt has to stay up for the page
// with the stars.
void VostrelUI::Enjoy() {
    _Sound.PlayOneShot(Sound::Click);
    _Vostrel.Enjoy();
}

void VostrelUI::NoEnjoy() {
    hide(*questionRate);
    _Vostrel.NoEnjoy();
}

void VostrelUI::Rate() {
    hide(*PopUpRate);
    _Vostrel.Rate();
}

void VostrelUI::Later() {
    hide(*PopUpRate);
    _Vostrel.Later();
}

// No answer reaches _Vostrel on this path, so the handler itself has to resume the machine that
// was paused for the prompt.
void VostrelUI::MatarQuestionPopUp() {
    hide(*questionRate);
    play().ResumeGame();
}

// Stars(3) fills indexes 0 to 2 and leaves 3 and 4 empty. Zero means unrated.
void VostrelUI::Stars(int count) {
    rating = count;
    rateButton->interactable = count > 0;
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->color = int(i) < count ? filledColor : emptyColor;
}

void VostrelUI::hide(Widget& page) {
    _Sound.PlayOneShot(Sound::Click);
    page.active = false;
    // Die waits for the end of the clip; run at once, it would take the shade away before it could
    // fade.
    TarvoMono::PlayAnimation(*this, hideClip, [this] { Die(); });
}

} // namespace brinkfall
