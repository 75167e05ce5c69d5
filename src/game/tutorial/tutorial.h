#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"
#include "game/state/lesson_cues.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace brinkfall {

class CoinScript;
enum class MenuArrow;
struct PinScript;
struct TutorialView;

/// Teaches a new player. The four opening phases follow one another. Each later one is shown once, the first time
/// that its event happens after those, however often it is asked for.
class Tutorial_Manager : public LessonCues, Pinned {
public:
    /// The phases. Their numbers are stored.
    enum class fases_tutorial {
        winzone,
        counter_QOTD,
        click_counters,
        QOTD,
        pinZone,
        fistCharm,
        levelUp,
        pinLightUp,
        tipFirstCharm,
    };
    using Phase = fases_tutorial;
    enum class LockedFeature { Booster, Charm, Challenger, Achivements, Garra };

    /// The main menu and the machine must be built first.
    Tutorial_Manager();
    ~Tutorial_Manager();

    /// Starts or resumes the opening phases.
    void iniciarTutorial();
    void posibleTutorial(bool keepLock) override;
    void tutorialFinQOTD();     ///< The first question was answered rightly...
    void tutorialFinQOTDMalo(); ///< ...or wrongly.
    /// Forgets all progress, and begins again when the settings are closed.
    void reinicia();

    void tutorialPines(int strip) override;
    void pinLighter_tutorial(std::span<const PinScript> strip1, std::span<const PinScript> strip2) override;
    void tutorialFirstCharm() override;
    void tutorialLevelUp() override;
    void tutorialTipCharm();

    /// Turns the page of the message on screen, or closes it.
    void click_objeto_mensajes();
    void ApagaResalte() override;
    /// Unlocks a feature's button after the delay and, if asked, adds a handler that opens the feature.
    void CambiaBotonLock(LockedFeature feature, float delay, bool addHandler);

    bool holdsScreen() const override { return lesson_.has_value(); }
    Phase getCurrentFase() const { return fase; }
    bool tutorialEstaCompleto() const { return tutorialCompleto; }
    /// Makes `fase` follow `indexTutorial`.
    void setFase();
    /// Moves one phase on, showing nothing.
    void avanzaFase();

    int indexTutorial = 0; ///< The number of the phase; it may run past the last.
    Phase fase = Phase::winzone;
    int indexPagina = 0;                              ///< The page of the message on screen.
    std::vector<Phase> tutorialesNoLinealesCompletos; ///< The later phases taken so far.
    int questionMalas = 0;                            ///< Wrong answers to the first question.
    bool enTutorial = false;                          ///< A lesson that waited for the screen has taken it.
    bool tutorialCompleto = false;
    float delayBotonRojo = 2; ///< Seconds until a message's button starts to beckon.

    // The main menu's covers. While one is on, what lies behind its button stays shut.
    Widget* level_tapador = nullptr;
    Widget* booster_tapador = nullptr;
    Widget* charms_tapador = nullptr;

private:
    void loadProgress();
    void saveTutorial() const;
    void forgetProgress();
    void nextTutorial();
    bool isDue(Phase phase) const;
    void record(Phase phase);

    bool screenIsFree() const;
    void recordAndWait(Phase phase, Action begin);
    void whenScreenIsFree(std::string_view tag, float interval, Action action);
    /// Blocks taps at once, and runs `show` after the delay.
    void beginLesson(Phase phase, float delay, Action show);
    void beginMenuLesson(Phase phase, Widget& cover, std::optional<MenuArrow> arrow = std::nullopt);
    void beginWinZoneLesson(float delay);
    /// Rings the piece and shows the message. Without a piece the lesson ends unseen.
    void pointAt(const CoinScript* piece);
    void endLesson();

    void poneMensajesTutorial(); ///< Shows the lesson's message.
    void sacaMensajeTutorial();  ///< Removes it.
    void showPage(std::string_view clip);
    /// A tap that the lesson's cover took shows the player what to tap.
    void missedTap();
    void closeMessage();
    void closeTipsMessage();
    void clearScreen();

    std::unique_ptr<TutorialView> view_;
    /// Not always `fase`: another phase may be recorded while this one is on screen.
    std::optional<Phase> lesson_;
    bool awaitsTap_ = false;
};

struct TutorialSlot {
    Tutorial_Manager* tutorial = nullptr;
};
inline TutorialSlot _Tutorial;

} // namespace brinkfall
