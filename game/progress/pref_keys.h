#pragma once

#include <cstdint>
#include <string_view>

#include "game/progress/pref_key.h"

// Every key the game keeps in the preference store. Screens use these names and never spell a
// key themselves. Names are case-sensitive, odd spellings included.
namespace furlong::progress {

// Wallet and currencies.
inline constexpr PrefKey kCash{"cash"};
inline constexpr PrefKey kGems{"gems"};
// Running sum of every daily prize claimed.
inline constexpr PrefKey kMyRewardKey{"MY_REWARD_KEY"};

// Welcome reward and the tutorial flags, in chain order.
inline constexpr PrefKey kGotWelcomeReward{"GotWelcomeReward"};
inline constexpr PrefKey kFirstSlotUnlock{"FirstSlotUnlock"};
inline constexpr PrefKey kFirstHorsePurchase{"FirstHorsePurchase"};
inline constexpr PrefKey kFirstPlay{"FirstPlay"};
inline constexpr PrefKey kHorseUpGraded{"HorseUpGraded"};
inline constexpr PrefKey kSecondRaceComplete{"SecondRaceComplete"};
inline constexpr PrefKey kFirstBreeding{"FirstBreeding"};
inline constexpr PrefKey kUnlockStableSlot2{"UnlockStableSlot2"};
inline constexpr PrefKey kFirstFoalMature{"FirstFoalMature"};
inline constexpr PrefKey kThirdRaceComplete{"ThirdRaceComplete"};
// The free first horse was taken; until then generated horses are mares.
inline constexpr PrefKey kFirstHorse{"firstHorse"};

// Derby progress. "currenTier" really lacks its second t; "currentTier" is a different key.
inline constexpr PrefKey kCurrenTier{"currenTier"};
inline constexpr PrefKey kCurrentRace{"currentRace"};
// A position in the roster's stable list, not a horse id.
inline constexpr PrefKey kSelectedHorseForRace{"selectedHorseForRace"};
inline constexpr PrefKey kTotalStars{"totalStars"};

// Stable slots.
inline constexpr PrefKey kStableSlotsUnlocked{"stableSlotsUnlocked"};
inline constexpr PrefKey kStableSlotsConsumed{"stableSlotsConsumed"};

// Jockey and settings.
inline constexpr PrefKey kCurrentPlayerColor{"currentPlayerColor"};
// Written when the volume changes; nothing reads it.
inline constexpr PrefKey kMute{"mute"};
// The settings panel's choices, kept across runs. Volumes are percent: the volume of every
// sound (the splash's control), of the music and of the sound effects.
inline constexpr PrefKey kVolume{"volume", 100};
inline constexpr PrefKey kMusicVolume{"musicVolume", 100};
inline constexpr PrefKey kEffectsVolume{"effectsVolume", 100};
inline constexpr PrefKey kFullScreen{"fullScreen"};

// Ads and services.
// Remove-ads flag: any value other than 0 means removed.
inline constexpr PrefKey kAdspur{"adspur"};
inline constexpr PrefKey kShowAds{"Show_Ads"};
inline constexpr PrefKey kLessAds{"LessAds"};
inline constexpr PrefKey kAdsEnabled{"AdsEnabled"};
inline constexpr PrefKey kAmazonAds{"AmazonAds"};
inline constexpr PrefKey kIsRussia{"IsRussia"};
// The ads test panel's banner choice: 0 none, 1 top, 2 smart.
inline constexpr PrefKey kBanner{"Banner"};
inline constexpr PrefKey kToggleAO{"ToggleAO"};

// Free roam.
inline constexpr PrefKey kActivity{"Activity"};
inline constexpr PrefKey kLevel{"Level"};
inline constexpr PrefKey kUnlockLevel{"UnlockLevel"};
// The meadow has been visited: its introduction fly-over plays only before that.
inline constexpr PrefKey kFreeRoamVisited{"FreeRoamVisited"};

// What a race status key holds while that race was never finished.
inline constexpr int32_t kNeverFinished = 10;

// "Mode" + the mode index in decimal + "Unlocked": the mode may be entered.
ComposedKey ModeUnlockedKey(int32_t modeIndex);

// Best place reached in a race: tier name, race name and "pos" with nothing between, spaces
// kept. Reads as kNeverFinished by default; a reader counting stars gets the same stars from 0.
ComposedKey RaceStatusKey(std::string_view tierName, std::string_view raceName);

}  // namespace furlong::progress
