#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <array>
#include <memory>
#include <set>
#include <string_view>

namespace brinkfall {

class Camera;
class PlinkoBoard;
struct PlinkoView;

/// The plinko board, which the player knows as the Drop Zone. A "ficha" is a token.
class PlinkoSystem : Pinned {
public:
    PlinkoSystem();
    ~PlinkoSystem();

    /// Starts the game of an owed record, with the balls that it has left.
    void StartGame(int owed);
    /// Draws the curtain and hands the screen back to the machine.
    void Close();
    /// Buys one more token, if the Tips cover it.
    void ComprarTokenPlinko();
    /// The offer of tokens for a video has run out of time...
    void finFill();
    /// ...or its countdown is stopped.
    void stopFill();
    Camera& camera();

    /// Lights the strip of the lane of this name, and puts the others out.
    void EncenderLuz(std::string_view lane);
    void ReiniciarFranjas(); ///< Puts every strip out.
    void ApagarLed(int pin); ///< Puts a pin out for a new game.

    bool b_canPlay = false;
    bool b_fichaSoltada = false; ///< A token is in play, or the game is over.
    int plinkoFichasLeft = 0;
    int cantidadPinesNecesarios = 31; ///< Lit pins that earn the double reward.
    std::set<int> pinesEncendidos;    ///< The pins lit in this game.
    std::string_view canal_premio;    ///< The bucket of the last landing.
    int sumaGanadoCounter = 0;        ///< Won in buckets in this game.
    int sumaGanadoTips = 0;
    int fichasRenovadas = 0;       ///< Videos that paid tokens in this game.
    bool ganoDoubleReward = false; ///< Enough pins have been celebrated.

private:
    bool takesTap() const;
    void readTap();
    void SoltarPlinkoFicha(Vec3 point, Vec2 pointer); ///< Drops a token.
    void EncenderLed(int pin);                        ///< Lights a pin.
    void ReciclarPlinkoFicha(int bucket);             ///< The token has landed.
    void EfectoPinesEncendidos();                     ///< Blinks the lit pins.
    void pay(int bucket);
    void invite();
    void endOfTokens();
    void refill();
    void finish();
    /// Pays the game's winnings again if enough pins are lit, and then runs `done`.
    void VerificarDobleReward(Action done);
    void payAgain();
    /// Stores the balls left in the game's record, in the commit that used or added them.
    void storeBallsLeft();
    bool hasEnoughPins() const { return std::ssize(pinesEncendidos) >= cantidadPinesNecesarios; }

    int owed_ = 0;                    ///< The game's record.
    std::array<int, 2> doubleOwed_{}; ///< The records of the double reward's Counters and Tips.
    std::unique_ptr<PlinkoView> view_;
    std::unique_ptr<PlinkoBoard> board_;
};

} // namespace brinkfall
