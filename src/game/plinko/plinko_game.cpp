/*
 * Runs one plinko game from its owed record to its final payout. StartGame restores the state,
 * invite opens the board to a tap, and the tap drops a token whose landing comes back through the
 * board's onBucket callback. The landing is paid after a delay and leads either to another invite
 * or to endOfTokens, which offers a video or finishes. Progress lives in two places that
 * storeBallsLeft writes together: the owed record, which holds the balls, and the boardKey
 * preference, which holds the winnings and lit pins. takeStoredBoard has to run before StartGame
 * if an unfinished board is to come back.
 */
#include "game/plinko/plinko_game.h"

#include "engine/core/numbers.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/plinko/plinko_board.h"
#include "game/plinko/plinko_overlay.h"
#include "game/plinko/plinko_view.h"
#include "game/side_games/launch.h"
#include "game/side_games/side_game_bar.h"
#include "game/state/announcements.h"
#include "game/state/owed.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/tuning.h"
#include "platform/preferences.h"

#include <algorithm>
#include <climits>

namespace brinkfall {
namespace {

constexpr float rulesDelay = 0.45f;
// Equals the 1.9 seconds that the overlay gives the rules message, so play opens as the message
// ends. Change the two together.
constexpr float rulesSeconds = 1.9f;
constexpr float payoutDelay = 1.5f;
constexpr float nextTokenDelay = 1;
constexpr float offerDelay = 2;
constexpr float finishDelay = 1.7f;
// Equals the length of the overlay's "DOUBLE REWARD!" message, so that the payout message follows
// it without overlap.
constexpr float doubleRewardSeconds = 2.6f;
constexpr float paidAgainSeconds = 3.5f;

/// The videos watched, the Counters and the Tips won so far, and then the lit pins, of the game in play.
constexpr std::string_view boardKey = "plinkoBoard";

PlinkoOverlay& overlay() {
    return *canvas().plinkoPanel;
}

/// Where each bucket's coins set off, from its label, with y down.
constexpr std::array<Vec2, plinko::bucketCount> flightStarts{{{18, 10}, {0, 9}, {5, 9}, {28, 10}}};

constexpr std::array<std::string_view, plinko::bucketCount> bucketNames{"TA", "TB", "TC", "TD"};
// The position in this array is the lane's number: the board reports a number, the constructor
// turns it into a name, and EncenderLuz turns it back.
constexpr std::array<std::string_view, plinko::bucketCount> laneNames{"plinko-franjaluz-1", "plinko-franjaluz-2",
                                                                      "plinko-franjaluz-3", "plinko-franjaluz-4"};

// The index is not checked, so callers must pass 0 to bucketCount - 1.
int bucketValue(int bucket) {
    return std::array{_Pachinko._BUCKET_0_VALUE, _Pachinko._BUCKET_1_VALUE, _Pachinko._BUCKET_2_VALUE,
                      _Pachinko._BUCKET_3_VALUE}[bucket];
}

// A negative tuning value counts as none, which keeps the products and limits below from turning
// negative.
int notBelowZero(int value) {
    return std::max(value, 0);
}

void playOnMeter(std::string_view clip, std::string_view thenClip) {
    overlay().mensajePlinko.root.animation.play(clip);
    overlay().mensajePlinko.root.animation.queue(thenClip);
}

} // namespace

// With 3 tokens at the start and 2 videos of 3 tokens each, this gives 3 + 2 * 3 = 9. The sum is
// made in 64 bits, where the product of two ints fits, and it stops at INT_MAX - 1 so that
// plinkoRecordOfAGame can add one without overflow.
int mostPlinkoBalls() {
    const std::int64_t balls = std::int64_t(notBelowZero(_Pachinko._TOTAL_PACHINKO_TOKENS_DROP)) +
                               std::int64_t(notBelowZero(_Pachinko.cantidadAdsPorVerPlinko)) *
                                   notBelowZero(_Pachinko.cantidadTipsComprarFichasPlinko);
    return int(std::min<std::int64_t>(balls, INT_MAX - 1));
}

// Supposes that each ball lands in the best bucket of the currency: 9 balls and a best bucket of
// 100 give 900. The search starts at 0, so a currency with no bucket, or with negative values,
// gives 0. takeStoredBoard uses the result as the upper limit for stored winnings.
int plinkoWinnings(bool tips) {
    int largest = 0;
    for (int bucket = 0; bucket < plinko::bucketCount; ++bucket)
        if (bucketPaysTips(bucket) == tips)
            largest = std::max(largest, bucketValue(bucket));
    return int(std::min<std::int64_t>(std::int64_t(mostPlinkoBalls()) * largest, INT_MAX));
}

int plinkoRecordOfAGame() {
    return mostPlinkoBalls() + 1;
}

// view_ is declared before board_ in the class and so is built first, which the board needs
// because it takes the view's token. The callbacks keep `this`, so the object must outlive their
// use.
PlinkoSystem::PlinkoSystem()
    : view_(std::make_unique<PlinkoView>()), board_(std::make_unique<PlinkoBoard>(rng(), view_->token)) {
    machine().plinkoSystem = this;
    board_->onPin = [this](int pin) { EncenderLed(pin); };
    board_->onLane = [this](int lane) { EncenderLuz(laneNames[size_t(lane)]); };
    board_->onBucket = [this](int bucket) { ReciclarPlinkoFicha(bucket); };
    view_->plinkoHit->takesPointer = [this] { return takesTap(); };
    // The physics advances in fixed steps, apart from the frame rate, while taps are read once a
    // frame.
    stage().eachFixedStep([this] { board_->step(fixedStep); });
    stage().eachFrame([this](float) { readTap(); });
    // The counter and the meter are refreshed from the fields on each frame, so code that changes
    // plinkoFichasLeft or pinesEncendidos need not touch the overlay.
    overlay().bar.root.onFrame = [this](float) {
        overlay().contadorPlinko->text = fmt::format("{} left", plinkoFichasLeft);
        overlay().showPins(int(pinesEncendidos.size()), cantidadPinesNecesarios);
        overlay().followBoard(view_->camera, PlinkoView::mouth, view_->display, view_->displayWidth);
    };
}

// Defined here because the header only declares PlinkoView and PlinkoBoard, and unique_ptr needs
// the complete types to delete them.
PlinkoSystem::~PlinkoSystem() = default;

Camera& PlinkoSystem::camera() {
    return view_->camera;
}

// Reads the list that storeBallsLeft writes: "1,200,0,4,17" means one video, 200 Counters, no
// Tips, and pins 4 and 17 lit. A list that fails a check is dropped whole with a warning, and the
// game then starts with its balls but with an empty board.
void PlinkoSystem::takeStoredBoard(int owed) {
    storedBoard_.reset();
    const auto text = storedText(boardKey);
    if (!text)
        return;
    if (!owed)
        return prefs().remove(boardKey);
    std::vector<int> numbers;
    // A field that is no number becomes -1, which fails the range checks below, so a single bad
    // field rejects the list.
    for (const std::string_view field : split(*text, ','))
        numbers.push_back(parseNumber<int>(field).value_or(-1));
    Board board{.owed = owed};
    const int pinCount = int(plinko::pinPositions().size());
    bool sound = numbers.size() >= 3;
    if (sound) {
        board.videos = numbers[0];
        board.counters = numbers[1];
        board.tips = numbers[2];
        // The limits come from the present tuning, not from the one in force when the board was
        // stored.
        sound = board.videos >= 0 && board.videos <= notBelowZero(_Pachinko.cantidadAdsPorVerPlinko) &&
                board.counters >= 0 && board.counters <= plinkoWinnings(false) && board.tips >= 0 &&
                board.tips <= plinkoWinnings(true);
    }
    // The layout has five rows of 6 pins and four of 5, so valid pins run from 0 to 49. A bad one
    // is still inserted before the loop stops, which does no harm as the board is then discarded.
    for (size_t i = 3; sound && i < numbers.size(); ++i) {
        sound = numbers[i] >= 0 && numbers[i] < pinCount;
        board.pins.insert(numbers[i]);
    }
    if (sound)
        storedBoard_ = std::move(board);
    else
        warnOfBadValue(boardKey, *text);
}

// A record of 4 gives 3 balls. A record of 1, or none at all, gives 0, and invite then goes
// straight to the game's end.
void PlinkoSystem::StartGame(int owed) {
    owed_ = owed;
    const Owed* record = _Owed.find(owed);
    // The record keeps one more than the balls, for the game's end.
    plinkoFichasLeft = record ? std::max(record->amount - 1, 0) : 0;
    for (int bucket = 0; bucket < plinko::bucketCount; ++bucket)
        view_->premios[bucket]->text = withThousands(bucketValue(bucket));
    ReiniciarFranjas();
    // Loops over a copy, because ApagarLed erases from pinesEncendidos and would invalidate the
    // iterator of a loop over the set itself.
    for (const int pin : std::set(pinesEncendidos))
        ApagarLed(pin);
    // Another game may come first, and leave the last run's board to its own.
    Board board;
    // The exchange empties storedBoard_, so the board is restored to one game at most.
    if (storedBoard_ && storedBoard_->owed == owed)
        board = *std::exchange(storedBoard_, std::nullopt);
    for (const int pin : board.pins) {
        // Lights the pin directly rather than through EncenderLed, which would also play a glint
        // and a sound for each restored pin.
        pinesEncendidos.insert(pin);
        view_->showLed(pin, true);
    }
    sumaGanadoCounter = board.counters;
    sumaGanadoTips = board.tips;
    fichasRenovadas = board.videos;
    // Its blink was shown, and its trophy counted, before.
    ganoDoubleReward = hasEnoughPins();
    overlay().plinko_tapToStart.root.active = false;
    overlay().mensajePlinko.root.animation.play(meterStillClip);

    const auto begin = [this] {
        b_canPlay = true;
        playOnMeter(meterStartClip, meterStillClip);
        invite();
    };
    // The rules appear at 0.45 s and play begins at 0.45 + 1.9 = 2.35 s. Until then b_canPlay,
    // which the launcher clears, holds taps off.
    jobs().timeline({
        {rulesDelay, [] { overlay().mensajeInicial->animation.play(); }},
        {rulesDelay + rulesSeconds, begin},
    });
}

void PlinkoSystem::Close() {
    _Announce.taskDone.raise(TaskKind::PlayMinigame);
    returnToMachine(camera(), Estatica.b_pauseGamePorPachinko);
}

// Does nothing when the Tips fall short. Otherwise the new count is stored at once, so that a
// resumed game still has the bought token.
void PlinkoSystem::ComprarTokenPlinko() {
    if (_Bank.tipsBank < _Pachinko.precioTipsComprarFichasPlinko)
        return;
    play().AddTips(-_Pachinko.precioTipsComprarFichasPlinko);
    ++plinkoFichasLeft;
    storeBallsLeft();
}

// The extra one keeps a game with no balls left in the records until endGame, so its video offer
// and double reward can still be resumed. If the record is gone, a new one is owed and its id
// kept.
void PlinkoSystem::storeBallsLeft() {
    const int amount = plinkoFichasLeft + 1;
    if (_Owed.find(owed_))
        _Owed.setAmount(owed_, amount);
    else
        owed_ = _Owed.owe({.kind = OwedKind::SideGame, .what = indexOf(SideGame::Plinko), .amount = amount});
    // The order must match what takeStoredBoard reads: videos, Counters, Tips, then the pins.
    std::vector<int> board{fichasRenovadas, sumaGanadoCounter, sumaGanadoTips};
    board.insert(board.end(), pinesEncendidos.begin(), pinesEncendidos.end());
    prefs().setString(boardKey, commaList(board));
}

void PlinkoSystem::endGame() {
    _Owed.pay(std::exchange(owed_, 0));
    prefs().remove(boardKey);
}

void PlinkoSystem::finFill() {
    overlay().panelAceptarPlinko.finFill();
}

void PlinkoSystem::stopFill() {
    overlay().panelAceptarPlinko.stopFill();
}

// Shared by the hit area and readTap, so both agree on when a tap counts. b_fichaSoltada stays
// true from a drop until the next invite, which keeps it to one token at a time.
bool PlinkoSystem::takesTap() const {
    return b_canPlay && !b_fichaSoltada && plinkoFichasLeft > 0 && view_->camera.active &&
           Estatica.b_pauseGamePorPachinko && Estatica.b_game_is_ready_and_loaded;
}

void PlinkoSystem::readTap() {
    const Pointer& pointer = stage().pointer;
    if (!pointer.pressed || pointer.overUi || !takesTap())
        return;
    if (const auto point = view_->plinkoHit->cast(camera().ray(pointer.position)))
        SoltarPlinkoFicha(*point, pointer.position);
}

// The ball is not counted off here but after the landing is paid, so a run that ends in mid-fall
// leaves the token in the record.
void PlinkoSystem::SoltarPlinkoFicha(Vec3 point, Vec2 pointer) {
    _Sound.PlayOneShot(Sound::CoinDrop);
    overlay().click_anim->position = overlay().bar.root.fromCanvas(pointer);
    overlay().click_anim->animation.play();
    overlay().plinko_tapToStart.root.active = false;
    b_fichaSoltada = true;
    view_->token->active = true;
    board_->drop(point.x);
}

void PlinkoSystem::EncenderLed(int pin) {
    pinesEncendidos.insert(pin);
    view_->showLed(pin, true);
    view_->glint(pin);
    _Sound.PlayOneShot(Sound::PinFirstKnock);
}

// "plinko-franjaluz-2" lights strip 1. An unknown name gives -1, the value with which
// ReiniciarFranjas puts the strips out.
void PlinkoSystem::EncenderLuz(std::string_view lane) {
    const auto* named = std::ranges::find(laneNames, lane);
    view_->showLane(named == laneNames.end() ? -1 : int(named - laneNames.begin()));
}

void PlinkoSystem::ReiniciarFranjas() {
    view_->showLane(-1);
}

void PlinkoSystem::ApagarLed(int pin) {
    pinesEncendidos.erase(pin);
    view_->showLed(pin, false);
}

void PlinkoSystem::ReciclarPlinkoFicha(int bucket) {
    canal_premio = bucketNames[size_t(bucket)];
    // The flag is set only once enough pins are lit, so the trophy and the blink come at most once
    // a game, at the landing rather than at the knock that lit the last pin needed.
    if (hasEnoughPins() && !std::exchange(ganoDoubleReward, true)) {
        machine().AgregarProgresoAchievement(Tipos_trofeos::Drop_Zone_completer, 1);
        EfectoPinesEncendidos();
    }
    view_->celebrate(bucket);
    _Sound.PlayOneShot(Sound::Reward);

    // pay has to come before storeBallsLeft, which stores the sums that pay raises. Taps stay
    // blocked through this delay and the next, so a new token can fall 1.5 + 1 = 2.5 s after a
    // landing.
    jobs().after(payoutDelay, [this, bucket] {
        // The ball is used up in the commit that sets its coins flying.
        pay(bucket);
        --plinkoFichasLeft;
        storeBallsLeft();
        ReiniciarFranjas();
        view_->token->active = false;
        board_->takeTokenOut();
        if (plinkoFichasLeft > 0)
            jobs().after(nextTokenDelay, [this] { invite(); });
        else
            endOfTokens();
    });
}

void PlinkoSystem::EfectoPinesEncendidos() {
    playOnMeter(meterFilledClip, meterFullClip);
    _Sound.PlayOneShot(Sound::PrizeWon);
    const auto show = [this](bool lit) {
        return [this, lit] {
            for (const int pin : pinesEncendidos)
                view_->showLed(pin, lit);
        };
    };
    // Ends on a lit step, so that the pins are left as pinesEncendidos has them.
    jobs().timeline({{0, show(false)},
                     {0.2f, show(true)},
                     {0.4f, show(false)},
                     {0.6f, show(true)},
                     {0.8f, show(false)},
                     {1, show(true)}});
}

void PlinkoSystem::pay(int bucket) {
    const int value = bucketValue(bucket);
    const bool tips = bucketPaysTips(bucket);
    CoinFly& fly = canvas();
    const Widget& from = fly.GetProvisionalRectTransformWithScreenToWorld(PlinkoView::labelPoint(bucket), camera());
    const BankView& to = tips ? overlay().bar.banks.tips : overlay().bar.banks.counters;
    fly.EfectoCoinsCanvas(value, fly.SwitchToRectTransform(from, *fly.coinsCanvas) + flightStarts[size_t(bucket)],
                          prizeLanding(to), tips ? fly.tipNormalMaterial : fly.coinNormalMaterial);
    _Firebaseevento.EventoEarnInGame(tips ? currency_names::tipInGames : currency_names::counter, value,
                                     "when a player earns Tips or Counters PLINKO MINIGAME");
    // The sums are what the double reward pays again. They stop at the type's limit instead of
    // wrapping round.
    addSaturating(tips ? sumaGanadoTips : sumaGanadoCounter, value);
}

void PlinkoSystem::invite() {
    // With no ball to drop, as a configuration or a game resumed at its end may have it, the game comes to its end.
    if (plinkoFichasLeft <= 0)
        return endOfTokens();
    overlay().plinko_tapToStart.root.active = true;
    b_fichaSoltada = false;
}

// The record still stands at one here, so a game left during either wait, or at the offer, resumes
// with no balls and comes back to this point.
void PlinkoSystem::endOfTokens() {
    if (!VideoOffer::isDue(fichasRenovadas, _Pachinko.cantidadAdsPorVerPlinko))
        return jobs().after(finishDelay, [this] { finish(); });
    jobs().after(offerDelay, [this] {
        VideoOffer& offer = overlay().panelAceptarPlinko;
        offer.amount->text = fmt::format("+{}", _Pachinko.cantidadTipsComprarFichasPlinko);
        offer.open([this] { refill(); }, [this] { finish(); });
    });
}

// The video is counted before the store, so a resumed game knows that it was used. From no balls,
// a refill of 3 leaves a record of 4.
void PlinkoSystem::refill() {
    ++fichasRenovadas;
    plinkoFichasLeft += _Pachinko.cantidadTipsComprarFichasPlinko;
    storeBallsLeft();
    _Sound.PlayOneShot(Sound::WallsToast);
    overlay().extraDrop->animation.play();
    invite();
}

void PlinkoSystem::finish() {
    VerificarDobleReward([this] {
        canvas().ClosePlinkoMachine();
        b_fichaSoltada = false;
    });
}

// Each path ends the game before any wait, so a finished game is not resumed. Too few pins run
// `done` at once, and enough pins without winnings show the message but owe nothing.
void PlinkoSystem::VerificarDobleReward(Action done) {
    if (!hasEnoughPins()) {
        endGame();
        return done();
    }
    overlay().dobleReward->animation.play();
    _Sound.PlayOneShot(Sound::Reward);
    const bool wonAnything = sumaGanadoCounter > 0 || sumaGanadoTips > 0;
    if (!wonAnything) {
        endGame();
        return jobs().after(doubleRewardSeconds, std::move(done));
    }
    // Owed as it is shown, in the commit that ends the game, and paid from the records.
    doubleOwed_ = {_Owed.owe({.kind = OwedKind::Counters, .amount = sumaGanadoCounter}),
                   _Owed.owe({.kind = OwedKind::Tips, .amount = sumaGanadoTips})};
    endGame();
    // payAgain runs at 2.6 s and `done` at 2.6 + 3.5 = 6.1 s, once the payout message has gone.
    jobs().timeline({
        {doubleRewardSeconds, [this] { payAgain(); }},
        {doubleRewardSeconds + paidAgainSeconds, std::move(done)},
    });
}

// The message takes its text from the sums, while the banks are credited from the owed records. A
// record that is no longer found credits nothing.
void PlinkoSystem::payAgain() {
    WonMessage& message = sumaGanadoTips <= 0      ? overlay().ganaCounter
                          : sumaGanadoCounter <= 0 ? overlay().ganaTips
                                                   : overlay().ganaLosDos;
    for (size_t line = 0; const int sum : {sumaGanadoCounter, sumaGanadoTips})
        if (sum > 0)
            message.setText(line++, "+" + withThousands(sum));
    for (const int owed : std::exchange(doubleOwed_, {})) {
        if (const Owed* record = _Owed.find(owed))
            record->kind == OwedKind::Counters ? play().AddCounters(record->amount) : play().AddTips(record->amount);
        _Owed.pay(owed);
    }
    play().SaveGame();
    message.root->animation.play();
    _Sound.PlayOneShot(Sound::Chime);
}

} // namespace brinkfall
