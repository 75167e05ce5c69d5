/*
 * Builds the settings panel and the two message dialogs that it can bring up, and places their
 * widgets. The switches come from the shared table of rows and sit in a column, with the text
 * buttons in two columns beneath. The layout step runs once at the end of the build and again
 * whenever the panel opens, because it leaves out inactive buttons and sets the card's height from
 * those that remain. While either message dialog is active, a check in each frame hides the card.
 */
#include "game/audio/sound_player.h"
#include "game/kit/kit.h"
#include "game/machine/machine_script.h"
#include "game/settings/settings_panel.h"
#include "game/settings/switches.h"
#include "game/state/estatica.h"

namespace brinkfall {
namespace {

constexpr float panelWidth = 920;
constexpr float panelMargins = 170;
constexpr float switchesTop = 30;
constexpr float switchPitch = 146;
// With five switch rows this is 30 + 146 * 5 + 24 = 784; another row in the table pushes the
// buttons down by itself.
constexpr float buttonsTop = switchesTop + switchPitch * float(switchRows.size()) + 24;
constexpr Vec2 buttonSize{398, 124};
// The pitch exceeds the button size by 20 across and 18 down, which are the gaps between buttons.
constexpr Vec2 buttonPitch{418, 142};

SettingSwitch addSwitch(Widget& parent, size_t row) {
    const SwitchRow& look = switchRows[row];
    // The half row puts the centre in the middle of its slot: row 0 is centred at 30 + 73 = 103
    // and row 1 at 249. Each cell is 134 high, which leaves 12 between neighbours.
    Image& cell = addCell(parent, Place::topStrip(switchesTop + switchPitch * (float(row) + 0.5f), switchPitch - 12));
    cell.add<Image>(Place::left(76, 0, 96, 96), look.icon);
    cell.add<Label>(Place::left(366, -20, 440, 56), look.title, type::button.sized(46), Align::Left);
    cell.add<Label>(Place::left(366, 30, 440, 40), look.hint, type::small, Align::Left);

    Toggle& toggle = cell.add<Toggle>(Place::right(-122, 0, Toggle::usualSize.x, Toggle::usualSize.y));
    const std::string name = look.name;
    // Both buttons cover the whole toggle and so lie on top of each other; paintSwitch later
    // leaves just one of them active.
    return {look.key, &toggle, &toggle.add<Button>(Place::fill(), name + "On"),
            &toggle.add<Button>(Place::fill(), name + "Off")};
}

// Shared body of the two message dialogs: a swaying icon over a glow, with the text below. The
// caller adds the buttons at the foot and keeps the root, through which the dialog is shown and
// hidden.
Dialog addMessageDialog(std::string title, Picture icon, std::string message, Hue hue) {
    const Dialog dialog = addDialog(layer(Layer::Dialogs), {.title = std::move(title), .size = {860, 860}, .hue = hue});
    addGlow(dialog.content, Place::top(0, 150, 440, 440));
    Image& hero = dialog.content.add<Image>(Place::top(0, 150, 220, 220), icon);
    playOnShow(hero, sway(hero));
    dialog.content.add<Label>(Place::top(0, 400, 740, 230), std::move(message), type::message);
    return dialog;
}

void closeOnClick(Button& button, Widget& panel) {
    // The handler refers to the widget itself and not to the caller's Dialog, which is gone by the
    // time of a click. The widget must outlive the button's handler.
    TarvoMono::SetButtonEvent(button, [&panel] {
        _Sound.PlayOneShot(Sound::Click);
        panel.active = false;
    });
}

} // namespace

void CanvasSettings::buildSettings() {
    // The height given here is provisional, as layOutSettingsButtons replaces the card's height
    // before the build ends.
    const Dialog dialog = addDialog(
        layer(Layer::Panels),
        {.title = "SETTINGS", .size = {panelWidth, buttonsTop}, .closeName = "settingsClose", .hue = Hue::Purple});
    settingsPanel = &dialog.root;
    settingsCard_ = &dialog.card;
    TarvoMono::SetButtonEvent(*dialog.close, [this] {
        _Sound.PlayOneShot(Sound::Click);
        CloseSettingsPanel();
    });

    // SetSettingPanel matches switches to rows by index, so they are added in table order.
    for (size_t row = 0; row < switchRows.size(); ++row)
        switches_.push_back(addSwitch(dialog.content, row));

    const auto addButton = [&dialog](const char* name, const char* text, Hue hue, Picture icon) {
        // The position is a placeholder; layOutSettingsButtons gives each active button its slot.
        return &addTextButton(dialog.content, Place::top(0, 0, buttonSize.x, buttonSize.y), name, text, hue, icon)
                    .button;
    };
    viewHelp = addButton("viewHelp", "Help", Hue::Purple, art::icons::help);
    copyrightInfo = addButton("copyrightInfo", "Privacy", Hue::Purple, art::icons::privacy);
    consentDialog = addButton("consentDialog", "Consent", Hue::Purple, art::icons::check);
    communityButton_ = addButton("communityButton", "Facebook", Hue::Purple, art::icons::share);
    resetTutorial = addButton("resetTutorial", "Tutorial", Hue::Purple, art::icons::hand);
    resetGameButton_ = addButton("resetGameButton", "Start over", Hue::Purple, art::icons::reset);

    // As tall as all of them need until the panel opens and leaves out those that do not apply.
    layOutSettingsButtons();
    buildResetTutorialPanel();
    buildResetGamePanel();
    // A question of the settings takes their place, rather than stacking its ribbon on theirs.
    settingsPanel->onFrame = [this](float) {
        settingsCard_->active = !resetTutorialPanel->active && !resetGamePanel_->active;
    };
}

void CanvasSettings::layOutSettingsButtons() {
    // This order is the order on screen, left to right and then down. Removing the inactive ones
    // keeps it, so later buttons move up to fill the gaps.
    std::vector buttons{viewHelp, copyrightInfo, consentDialog, communityButton_, resetTutorial, resetGameButton_};
    std::erase_if(buttons, [](const Button* button) { return !button->active; });
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A last button without a partner is centred. With five buttons, the first lands at x =
        // -0.5 * 418 = -209 and y = 784 + 71 = 855, and the fifth at x = 0 and y = 784 + 2.5 * 142
        // = 1139.
        const bool alone = i % 2 == 0 && i + 1 == buttons.size();
        const Vec2 slot{alone ? 0 : float(i % 2) - 0.5f, float(i / 2) + 0.5f};
        buttons[i]->position = Vec2(0, buttonsTop) + slot * buttonPitch;
    }
    // Adding one before halving counts a half-filled row as a whole one: five or six buttons take
    // three rows, giving 170 + 784 + 426 = 1380.
    settingsCard_->size.y = panelMargins + buttonsTop + buttonPitch.y * float((buttons.size() + 1) / 2);
}

void CanvasSettings::buildResetTutorialPanel() {
    const Dialog dialog = addMessageDialog("TUTORIAL", art::icons::hand,
                                           "The tutorial will start again\nwhen you close the settings.", Hue::Purple);
    resetTutorialPanel = &dialog.root;
    // Closing this dialog is enough to bring the settings card back, through the check made in
    // each frame.
    closeOnClick(addTextButton(dialog.content, Place::bottom(0, -74, 400, 128), "Aceptar", "OK").button, dialog.root);
}

void CanvasSettings::buildResetGamePanel() {
    const Dialog dialog = addMessageDialog(
        "START OVER?", art::icons::reset,
        "Your level, Counters, Tips and\ncollections will all be erased.\nThis cannot be undone.", Hue::Coral);
    resetGamePanel_ = &dialog.root;
    // Keeping the game only hides the dialog; nothing has been erased at this point, since the
    // reset hangs on the other button alone.
    closeOnClick(addTextButton(dialog.content, Place::bottom(-192, -74, 364, 128), "resetGameCancel", "Keep").button,
                 dialog.root);
    Button& erase =
        addTextButton(dialog.content, Place::bottom(192, -74, 364, 128), "resetGameConfirm", "Erase", Hue::Coral)
            .button;
    TarvoMono::SetButtonEventOnce(erase, [] { machine().clickResetGame(); });
}

} // namespace brinkfall
