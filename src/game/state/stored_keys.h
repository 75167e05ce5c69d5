#pragma once

#include <string_view>

namespace brinkfall {

/// The keys of the preferences that more than one feature uses. A key of one feature's own is spelled in that feature.
namespace keys {

inline constexpr std::string_view tableSnapshot = "gamePhysics";
inline constexpr std::string_view shakeCharge = "actualCountShake";
inline constexpr std::string_view stripColors[] = {"indexFranja1", "indexFranja2"};
inline constexpr std::string_view challengeDay = "actualChallengeDay";
inline constexpr std::string_view challengeStatus = "statusChallenge";
inline constexpr std::string_view challengeTable = "StatusEstaticaGuardada";
inline constexpr std::string_view nextQuestion = "IndexPreguntaActual";
inline constexpr std::string_view spinnerVideos = "SpinnerVideosDayCantidad";

inline constexpr std::string_view soundOn = "SoundOn";
inline constexpr std::string_view musicOn = "MusicOn";
inline constexpr std::string_view vibrationOn = "VibrationOn";
inline constexpr std::string_view smoothGraphicsOn = "SmoothGraphicsOn";
inline constexpr std::string_view shadowsOn = "ShadowsOn";
inline constexpr std::string_view noAds = "removeADS";
inline constexpr std::string_view allBoostersUnlocked = "b_ComproDesbloqueoBoosters";
inline constexpr std::string_view personalizedAds = "personalizedAds";
inline constexpr std::string_view videosThisSession = "PLAYER_RVS_NUMBER";
inline constexpr std::string_view shopPurchases = "PLAYER_SPENDER_NUMBER";

// Day markers: the day on which each was last shown.
inline constexpr std::string_view welcomeOfferDay = "welcomeOfferHoy";
inline constexpr std::string_view dailySpinnerDay = "dailySpinnerHoy";
inline constexpr std::string_view questionDay = "PreguntaRespondidaHoy";

} // namespace keys

} // namespace brinkfall
