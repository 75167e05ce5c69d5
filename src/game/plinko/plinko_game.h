#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace brinkfall {

class Camera;
class PlinkoBoard;
struct PlinkoView;

/// The most balls that one game gives, with its videos'.
int mostPlinkoBalls();
/// The most that one game's buckets pay, of Tips or of Counters.
int plinkoWinnings(bool tips);
/// The most that a game's owed record holds: a ball for each of its balls, and one for its end, which holds the offer
/// of more balls and the double reward.
int plinkoRecordOfAGame();

/// The plinko board, which the player knows as the Drop Zone. A "ficha" is a token.
class PlinkoSystem : Pinned {
public:
    PlinkoSystem();
    ~PlinkoSystem();

    /// Takes in what the last run stored of the board of the game that it left unfinished, or forgets it when there is
    /// none, as the game starts.
    void takeStoredBoard(int owed);
    /// Starts the game of an owed record, with the balls that it has left, and the board as it stood if it is the
    /// last run's.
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
    /// Stores the balls left in the game's record, and the board with them, in the commit that used or added them.
    void storeBallsLeft();
    /// Takes the game's record off, in the commit that owes what its end pays.
    void endGame();
    bool hasEnoughPins() const { return std::ssize(pinesEncendidos) >= cantidadPinesNecesarios; }

    /// What a game has done so far, which the double reward and the offer of more balls depend on.
    struct Board {
        int owed = 0; ///< The game's record.
        std::set<int> pins;
        int counters = 0;
        int tips = 0;
        int videos = 0;
    };
    std::optional<Board> storedBoard_; ///< The last run's, until its game starts.

    int owed_ = 0;                    ///< The game's record.
    std::array<int, 2> doubleOwed_{}; ///< The records of the double reward's Counters and Tips.
    std::unique_ptr<PlinkoView> view_;
    std::unique_ptr<PlinkoBoard> board_;
};

} // namespace brinkfall
