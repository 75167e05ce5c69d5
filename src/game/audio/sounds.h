#pragma once

#include "engine/audio/audio_clip.h"

namespace brinkfall {

/// Every effect, under the clip list that it belongs to and with its entry number there.
enum class Sound {
    // `sonidos`: the machine
    Raise,            ///< 0: walls or bouncer rise, a trophy's lights come on
    HeavyDrop,        ///< 1: a giant counter or a hammer is dropped
    CharmDrop,        ///< 2
    Roulette,         ///< 3: a pin strip picks its colour; looped while a trophy's bar fills
    RouletteStop,     ///< 4
    CoinShower,       ///< 5: silver rain, cascade
    PrizeWon,         ///< 6: a charm, a hammer or a mystery box is scored
    PrizeLost,        ///< 7: one falls into a gutter
    PowerOn,          ///< 8: the machine starts
    CoinWon,          ///< 9
    CoinDrop,         ///< 10: a tap drops a Counter or a plinko chip
    PinFirstKnock,    ///< 11: also a plinko pin
    PinSecondKnock,   ///< 12
    PinLit,           ///< 13
    PlateTouch,       ///< 14
    TipWon,           ///< 15
    LitPinKnock,      ///< 16
    Swoosh,           ///< 17: the marquee, a pop-on offer, a trophy's new level
    BouncerToast,     ///< 18
    CascadeToast,     ///< 19
    CharmLand,        ///< 20
    GiantCounterLand, ///< 21
    CharmSetComplete, ///< 22
    LevelUp,          ///< 23: also a reward of Counters
    Shake,            ///< 24: the cabinet is shaken
    WallsToast,       ///< 25: also an extra spin or drop
    PiggyBankBreak,   ///< 26

    // `sonidosUltimos`: panels and side games
    Click,             ///< 0: a button, a confirmation
    Refusal,           ///< 1
    SideGameIntro,     ///< 2
    RightAnswer,       ///< 3
    WrongAnswer,       ///< 4
    Chime,             ///< 5
    Reward,            ///< 6: a prize or a message is shown
    SaleClick,         ///< 8
    CoinFlyLaunch,     ///< 9
    CoinFlyArrive,     ///< 10: also a tap with an empty bank
    WheelLanding0,     ///< 11: see wheelLanding()
    WheelLanding1,     ///< 12
    WheelLanding2,     ///< 13
    WheelLanding3,     ///< 14
    WheelLanding4,     ///< 15
    WheelLanding5,     ///< 16
    WheelLanding6,     ///< 17
    WheelLanding7,     ///< 18
    GiftPop,           ///< 19
    GiftOpen,          ///< 20
    WheelStart,        ///< 21
    WheelLoop,         ///< 22: looped
    WheelSwipe,        ///< 23
    ChallengeComplete, ///< 24

    // `sonidosV3`: unlocks and reveals
    BoosterUnlock,      ///< 1
    CharmUnlock,        ///< 2
    RewardCell0,        ///< 3: see rewardCell()
    RewardCell1,        ///< 4
    RewardCell2,        ///< 5
    RewardCell3,        ///< 6
    RewardCell4,        ///< 7
    RewardCell5,        ///< 8
    RewardCell6,        ///< 9
    RewardCell7,        ///< 10
    RewardCell8,        ///< 11
    PinTap,             ///< 12: a pin that does not light, a post or a ramp
    CharmRankUp,        ///< 13
    BoosterUnlockShort, ///< 14

    // `sonidosCaerCama`: a Counter lands; see coinClink()
    CoinClink0,
    CoinClink1,
    CoinClink2,
    CoinClink3,
    CoinClink4,
    CoinClink5,
    CoinClink6,
    CoinClink7,
    CoinClink8,
    CoinClink9,
    CoinClink10,

    // `audiosMaquina`: the claw
    ClawOpen,    ///< 0
    ClawButton,  ///< 1
    ClawRelease, ///< 2
    ClawMotor,   ///< looped while the claw travels

    // In no list
    CardFlip, ///< `sonidoAnimacionCarta`
    CardReveal,
    PiggyBankSmash, ///< the blow itself
    WheelTick,      ///< a peg passes the pointer
    Pop,            ///< a bubble, a hint or a badge appears

    Count
};

/// `musica`, in the order of its entries.
enum class Music { Machine, Loading, Question, Plinko, Wheels, Claw, Count };

inline constexpr int coinClinkCount = 11;
inline constexpr int rewardCellCount = 9;
inline constexpr int wheelLandingCount = 8;

/// The sounds of a series, counted from 0. Past its last one a series starts again.
Sound coinClink(int variant);
Sound rewardCell(int cell);
Sound wheelLanding(int row);

AudioClip clipOf(Sound sound);
AudioClip clipOf(Music music);

} // namespace brinkfall
