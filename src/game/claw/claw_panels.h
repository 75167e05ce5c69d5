#pragma once

#include "engine/core/action.h"
#include "game/tutorial/tutorial_text_panel.h"

#include <string>

namespace brinkfall {

/// A game of the claw for Tips. Exactly one of the two actions runs, once.
struct ClawOffer {
    std::string title;
    std::string message;
    int price;
    Action paid;     ///< The Tips are taken; nothing is saved yet.
    Action declined; ///< The player said no, or came back from the shop still short.
};

/// The interface over the claw, and the offer to lift its lock.
struct CanvasClaw {
    void buildClawPanels();

    /// Shows or hides `garraPanel`; either counts as a view of the claw's screen.
    void OpenGarraInterfaz(bool show);
    /// Goes back to the machine, and drops the charms that were won into it.
    void CloseGarraGame();
    /// Offers to lift the lock for Tips. `callback` runs whatever the outcome.
    void OpenFastGarraGame(Action callback);
    void offerClawGame(ClawOffer offer);

    /// `dismissed` runs when the panel has gone again.
    void showClawInstructions(std::string_view text, Action dismissed);
    /// These show the texts one by one, in the middle of the screen or at its foot, and then run `done`.
    void AparecerMensajeTutorialMedio(TutorialTexts texts, Action done) { middleTexts_.show(texts, std::move(done)); }
    void AparecerMensajeTutorialAbajo(TutorialTexts texts, Action done) { bottomTexts_.show(texts, std::move(done)); }

    Widget* garraPanel = nullptr;         ///< The banks, while the tries are spent.
    Widget* garraNotReadyPanel = nullptr; ///< The offer.
    Label* garraTextPanel = nullptr;      ///< Its price.
    Button* garraNotReadyPanelOk = nullptr;
    Button* garraNotReadyPanelCancel = nullptr;
    Widget* animInstruccionGarraA = nullptr; ///< Welcomes the player to the lesson.

private:
    void buildClawOffer();
    void buildClawInstructions();

    Label* offerTitle_ = nullptr;
    Label* offerMessage_ = nullptr;
    Label* instructionText_ = nullptr;
    Button* instructionButton_ = nullptr;
    TutorialTextPanel middleTexts_;
    TutorialTextPanel bottomTexts_;
};

} // namespace brinkfall
