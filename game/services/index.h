#pragma once

// What game/services holds. Each kind of service has its folder, with an index.h of its own:
//   ads/            the ad policy switches, the ad network's client, components on ad-aware panels
//   analytics/      events to the analytics SDK and screen-view hits to web analytics
//   promo/          the in-house cross-promotion units and the store's app pages
//   notifications/  the reminders scheduled while the player is away
//
// Here are the entry points the screens and the folders share:
//   AddsCalling           the ad facade behind every screen's Ads() and AdsRewarded()
//   ScreenServices        those wrappers and Analytics(), written once for every controller
//   AddIds                the service settings from services.json: unit ids, names, addresses
//   ServiceSettings       the ad network's behaviour, the store host, the promotion address
//   ClaimServiceInstance  one running copy of each service (service_instance.h)
//   Singleton             the scene singleton, found by its ShortTypeName (type_name.h)
//   CoroutineWithData     a routine that hands back a value
