#pragma once

#include <string_view>

namespace brinkfall {

/// The names of analytics events, which are also the keys of `_Firebaseevento.Evento`.
namespace events {

// Sent with no argument.
inline constexpr std::string_view outOfCounters = "OutOfCounters";
inline constexpr std::string_view outOfTips = "OutOfTips";
inline constexpr std::string_view tutorialBegin = "TutorialBegin";
inline constexpr std::string_view tutorialComplete = "TutorialComplete";
inline constexpr std::string_view gameLoaded = "GameLoaded";
inline constexpr std::string_view levelUp = "LevelUp";
inline constexpr std::string_view selectDailySpinner = "SelectDailySpinner";
inline constexpr std::string_view selectProSpinner = "SelectProSpinner";
inline constexpr std::string_view showGdpr = "ShowGDPR";
inline constexpr std::string_view acceptGdpr = "AcceptGDPR";
inline constexpr std::string_view rejectGdpr = "RejectGDPR";
inline constexpr std::string_view acceptTracking = "AcceptOutATT";
inline constexpr std::string_view rejectTracking = "RejectOutATT";
inline constexpr std::string_view adsDelayStart = "AdmobDelayBeforeInitStart";
inline constexpr std::string_view adsDelayEnd = "AdmobDelayBeforeInitEnd";
inline constexpr std::string_view adsInitStart = "AdmobStartInitSDK";
inline constexpr std::string_view adsInitEnd = "AdmobEndInitSDK";
inline constexpr std::string_view bannerLoadStart = "AdmobInitPreLoadingBanner";
inline constexpr std::string_view bannerLoadEnd = "AdmobEndPreLoadingBanner";
inline constexpr std::string_view interstitialLoadStart = "AdmobInitPreLoadingInterstitial";
inline constexpr std::string_view interstitialLoadEnd = "AdmobEndPreLoadingInterstitial";
inline constexpr std::string_view rewardedLoadStart = "AdmobInitPreLoadingRewardVideos";
inline constexpr std::string_view rewardedLoadEnd = "AdmobEndPreLoadingRewardVideos";

// Sent with a text.
inline constexpr std::string_view happyPoint = "HappyPoint";
inline constexpr std::string_view screenView = "ScreenView";
inline constexpr std::string_view dailySpinner = "DailySpinner";
inline constexpr std::string_view useBoost = "UseBoost";
inline constexpr std::string_view showRewardedAd = "ShowRewardedAd";
inline constexpr std::string_view charmSetComplete = "UnlockAchievement_C";

// Sent with a number.
inline constexpr std::string_view earnVirtualCurrency = "EarnVirtualCurrency";
inline constexpr std::string_view dailyChallComplete = "DailyChallComplete";
inline constexpr std::string_view impressionTracked = "ImpressionTracked";
inline constexpr std::string_view selectLuckyDip = "SelectLuckyDip";

// Sent with a task of the daily challenge.
inline constexpr std::string_view taskCompleted = "UnlockAchievement_A";
inline constexpr std::string_view taskBought = "UnlockAchievement_B";
inline constexpr std::string_view taskBoughtAfterTopUp = "UnlockAchievement_D"; ///< Sends nothing.
inline constexpr std::string_view unlockAchievement = "UnlockAchievement";

// Sent by a builder of their own.
inline constexpr std::string_view spendVirtualCurrency = "SpendVirtualCurrency";
inline constexpr std::string_view presentOffer = "PresentOffer";
inline constexpr std::string_view selectContent = "SelectContent";
inline constexpr std::string_view visitPiggyBank = "VisitPiggyBank";
inline constexpr std::string_view openPiggyBank = "OpenPiggyBank";
inline constexpr std::string_view visitBoostMenu = "VisitBoostMenu";
inline constexpr std::string_view earnBoost = "EarnBoost";
inline constexpr std::string_view visitCollections = "VisitCollections";
inline constexpr std::string_view collectCard = "CollectCard";
inline constexpr std::string_view collectionComplete = "CollectionComplete";
inline constexpr std::string_view showShare = "ShowShare";
inline constexpr std::string_view selectShare = "SelectShare";
inline constexpr std::string_view buyRemoveAds = "buy_removeAds";
inline constexpr std::string_view clickTracked = "ClickTracked";
inline constexpr std::string_view adError = "adError";

/// What a key of `Evento(clave)` that names no event must begin with: it is then sent as a trace of a flow.
inline constexpr std::string_view flowTracePrefixes[] = {"Flow_", "FLOW_"};

} // namespace events

/// The values of the parameter "VirtualCurrencyName".
namespace currency_names {

inline constexpr std::string_view counter = "Counter";
inline constexpr std::string_view tip = "Tip";
inline constexpr std::string_view tipInGames = "TIP"; ///< How the question and plinko spell it.

} // namespace currency_names

} // namespace brinkfall
