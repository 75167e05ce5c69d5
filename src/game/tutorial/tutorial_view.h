#pragma once

#include "engine/ui/button.h"
#include "game/tutorial/spotlight.h"
#include "game/tutorial/tutorial.h"

#include <array>

namespace brinkfall {

/// The tutorial's marks on the machine and its two messages. All start switched off.
struct TutorialView : Pinned {
    explicit TutorialView(const Camera& camera);

    /// Rings a piece, and joins the ring to the message.
    void poneResaltaCounter(Vec3 centre, float radius);
    /// Shows an arrow on each pin that is not lit, and tells whether there is one.
    bool pointAtDarkPins(std::span<const PinScript> strip);
    /// Moves the message clear of what the phase points at.
    void placeMessage(Tutorial_Manager::Phase phase);
    void showPage(std::string text, int page, int pages);
    void showTipsWon(int tips);
    /// Switches off the marks and the messages.
    void hideLesson();
    /// Shakes the button of the message on screen.
    void nudge();

    Widget* tapadorALL = nullptr;
    Widget* objetoTutorial3D = nullptr; ///< The shade, which holds the marks ("resalta").
    Widget* resalta_winZone = nullptr;
    SceneMark* resalta_counter = nullptr;
    Widget* resalta_clickCounters = nullptr;
    Widget* resalta_pinesA = nullptr; ///< On pin strip 1, on strip 2, and on both.
    Widget* resalta_pinesB = nullptr;
    Widget* resalta_pinesAB = nullptr;

    Widget* objectoTutorial2D = nullptr; ///< Holds the messages, and swallows every other tap.
    Button* coverButton = nullptr;       ///< Takes those taps, so that the message can show what to tap instead.
    Widget* objeto_mensajes_tutorial = nullptr;
    Button* messageButton = nullptr;
    Button* glassButton = nullptr;                ///< A message that asks for a tap on the glass takes that tap too.
    Widget* objecto_mensajes2_tutorial = nullptr; ///< Tells of the first Tips won.
    Button* tipsButton = nullptr;

private:
    void buildMarks(const Camera& camera);
    void buildPinArrows(const Camera& camera);
    void buildDashedLine();
    void buildMessage();
    void buildTipsMessage();

    Widget* lineaSegmentada_counter = nullptr; ///< The dashed line from the message to the ring.
    std::array<std::array<Widget*, table::pinsPerStrip>, 2> pinLighters_flechas{}; ///< The pins' arrows, by strip.
    Widget* glass_ = nullptr;
    Label* text_ = nullptr;
    Label* buttonCaption_ = nullptr;
    std::array<Image*, 2> pageDots_{};
    Label* tipsText_ = nullptr;
};

} // namespace brinkfall
