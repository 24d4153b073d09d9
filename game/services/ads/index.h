#pragma once

// The ads. Screens reach them through AddsCalling (../adds_calling.h), which holds the policy.
//   Adds                   the build's banner kind and interstitial share; the ads' start-up
//   AdsContent             ads.json: those switches and the in-house units' settings
//   AppLovinAdsManager     the one client of the ad network: loads, shows and reloads its ads
//   AdsManager             static calls into the services for code that holds no instance
//   AdsRemoved             the remove-ads flag (ads_removed.h)
//   HideBanner             on a panel the banners must not cover
//   NativeAdsController    on a screen with a native-ad slot
//   NativeAdsManager       hides native units and banners that appear after such a screen
//   TimelineAdsController  on a cut-scene panel: the smart banner while it shows
//   PauseOnShow            on a panel that pauses the game while it shows
//   LevelsAdsHandler       an in-house unit that is an item of a list
//   VelAdsTest             the ads test panel: switches for checking the ad set-up
