#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace brinkfall {

class Camera;
struct ClawSlot;
struct ClawView;

enum class ClawPhase {
    none,                     ///< No game has begun, or the lesson is welcoming the player.
    enSpawn,                  ///< At home, ready for a try.
    moverArriba,              ///< Moving away from the glass.
    esperaBoton1,             ///< Waiting for the second hold.
    moverIzquierda,           ///< Moving left.
    detenido,                 ///< Waiting for the press that drops it.
    bajando,                  ///< Dropping, grabbing, carrying and letting go.
    tutorial1,                ///< The lesson speaks after the first move...
    tutorial2,                ///< ...after the second...
    esperaAprietaTutorial3_9, ///< ...and, in its long form, of the shuffle...
    esperaAprietaTutorial4,   ///< ...and of the charms.
};

enum class ButtonEvent { Down, Up };

/// The claw ("garra") machine: a few tries at steering a claw over a heap of charms with a single button.
class GarraSystem : Pinned {
public:
    GarraSystem();
    ~GarraSystem();

    /// Starts the game of an owed record, with the tries that it has left.
    void StartGame(int owed);
    /// Lays out new prizes.
    void SetRandomTable();
    /// Runs the flow back to the machine...
    void TerminarJuego();
    /// ...whose first step is this: it takes the scene away behind a curtain. The last try locked the claw already.
    void CerrarGarraGame();

    /// Takes every piece out of play.
    void ApagarCharms();
    /// Whether a piece lies close enough to the grip along x and along z to be grabbed.
    bool charmAgarrable(const ClawSlot& slot) const;

    /// One step of the claw's phases.
    void ActivarGarra(ButtonEvent event);
    /// The shuffle button.
    void AgitarMesa(ButtonEvent event);

    Camera& camera();
    const ClawView& view() const { return *view_; }
    ClawView& view() { return *view_; }

    ClawPhase faseGarre = ClawPhase::none;
    int fichas = 0;                 ///< Tries left (a ficha is a token), the one under way not among them.
    int cantidadAgitado = 0;        ///< Shuffles used.
    ClawSlot* atascadoGO = nullptr; ///< The piece that the claw holds.
    /// The charms won, which drop into the machine after the close.
    std::vector<int> actionesGuardadasGarraGame; ///< Owed records.

    int _PROBABILIDAD_ASEGURAMIENTO = 100; ///< Percent: a grab is attempted.
    float toleranciaAgarre = 0.83f;        ///< How far from the grip a piece may be...
    float toleranciaCorrimiento = 0;       ///< ...and how far along x and along z.
    float masaCharm = 1;
    float delayShuffle = 0.7f;

    bool b_tutorial = false;
    bool b_terminoPrimeraFaseTutorial = false; ///< The lesson has yet to explain the moves...
    bool b_terminoSegundaFaseTutorial = false; ///< ...and to see the first try out.
    bool b_isLevelUp = false;                  ///< Opened by the flow that introduces the claw.

private:
    // claw_game.cpp
    void InitTable(int tries);
    void update(float seconds);
    void pay(const ClawSlot& slot);
    /// Out of tries: pay for more, or leave.
    void VideoOrBack();
    void ReActivateGarraGame();

    // claw_controls.cpp
    void readInput();
    void startMove(float& axis, float limit, ClawPhase phase);
    void endMove(ClawPhase phase);
    void enterPhase(ClawPhase phase);
    void showTries();
    bool buttonTakesPress() const;
    bool shuffleTakesPress() const;
    void setShufflesUsed(int count);

    // claw_drop.cpp
    void drop();
    void descend();
    void closeOnHeap();
    void grab();
    void carry();
    void release();
    void letGo();
    void returnHome();
    void endTry();
    void nextTry();
    /// Stores the tries left in the game's record, in the commit that pays the try under way or sees it out; the
    /// last try locks the claw in that commit.
    void settleTry();
    void resetGarra();

    // claw_lesson.cpp
    void welcome();
    void explainNextMove();
    void explainTheRest();
    void endLesson();

    std::unique_ptr<ClawView> view_;
    int owed_ = 0;                    ///< The game's record.
    bool tryOpen_ = false;            ///< A try is under way and not yet settled.
    bool shufflePermitido = true;     ///< The shuffle is armed.
    bool shuffleApretado = false;     ///< Its button is held.
    bool sonidoBotonYaTocado = false; ///< The button has clicked since the drop.
    bool droppedInCorner_ = false;
    bool letGoThisTry_ = false;
    Vec3 heldOffset_{0}; ///< From the grip to the piece in it.
};

} // namespace brinkfall
