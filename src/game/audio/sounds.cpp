/*
 * Finds the audio file of a Sound or Music by position: the enum's value is the index into the
 * table of names. The assertions compare lengths only, so two swapped names still compile and play
 * the wrong clip; a new entry must take the same place in both. The series functions turn any
 * running number into one of a run of neighbouring enum entries.
 */
#include "game/audio/sounds.h"

#include <iterator>

namespace brinkfall {
namespace {

// clang-format off
constexpr std::string_view soundFiles[] = {
    "raise", "heavy_drop", "charm_drop", "roulette", "roulette_stop", "coin_shower", "prize_won", "prize_lost",
    "power_on", "coin_won", "coin_drop", "pin_first_knock", "pin_second_knock", "pin_lit", "plate_touch", "tip_won",
    "lit_pin_knock", "swoosh", "bouncer_toast", "cascade_toast", "charm_land", "giant_counter_land",
    "charm_set_complete", "level_up", "shake", "walls_toast", "piggy_bank_break",

    "click", "refusal", "side_game_intro", "right_answer", "wrong_answer", "chime", "reward", "sale_click",
    "coin_fly_launch", "coin_fly_arrive", "wheel_landing_0", "wheel_landing_1", "wheel_landing_2", "wheel_landing_3",
    "wheel_landing_4", "wheel_landing_5", "wheel_landing_6", "wheel_landing_7", "gift_pop", "gift_open",
    "wheel_start", "wheel_loop", "wheel_swipe", "challenge_complete",

    "booster_unlock", "charm_unlock", "reward_cell_0", "reward_cell_1", "reward_cell_2", "reward_cell_3",
    "reward_cell_4", "reward_cell_5", "reward_cell_6", "reward_cell_7", "reward_cell_8", "pin_tap", "charm_rank_up",
    "booster_unlock_short",

    "coin_clink_0", "coin_clink_1", "coin_clink_2", "coin_clink_3", "coin_clink_4", "coin_clink_5", "coin_clink_6",
    "coin_clink_7", "coin_clink_8", "coin_clink_9", "coin_clink_10",

    "claw_open", "claw_button", "claw_release", "claw_motor",

    "card_flip", "card_reveal", "piggy_bank_smash", "wheel_tick", "pop",
};
// clang-format on
static_assert(std::size(soundFiles) == std::size_t(Sound::Count));

constexpr std::string_view musicFiles[] = {"machine", "loading", "question", "plinko", "wheels", "claw"};
static_assert(std::size(musicFiles) == std::size_t(Music::Count));

// Adding `count` after the first remainder brings negative numbers into range, as C++ gives -1 %
// 11 as -1. With 11 clinks, 12 gives entry 1 and -1 gives entry 10. The series must stay unbroken
// in the enum, and `count` must be above 0.
Sound ofSeries(Sound first, int count, int index) {
    return Sound(int(first) + (index % count + count) % count);
}

} // namespace

Sound coinClink(int variant) {
    return ofSeries(Sound::CoinClink0, coinClinkCount, variant);
}

Sound rewardCell(int cell) {
    return ofSeries(Sound::RewardCell0, rewardCellCount, cell);
}

Sound wheelLanding(int row) {
    return ofSeries(Sound::WheelLanding0, wheelLandingCount, row);
}

// `Count` is no sound: its index lies one past the table's end.
AudioClip clipOf(Sound sound) {
    return {soundFiles[int(sound)], AudioClip::Kind::Effect};
}

AudioClip clipOf(Music music) {
    return {musicFiles[int(music)], AudioClip::Kind::Music};
}

} // namespace brinkfall
