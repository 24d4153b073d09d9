#pragma once

#include "engine/prefs.h"
#include "game/progress/pref_keys.h"

namespace furlong::services {

// The remove-ads flag: any value of "adspur" other than 0 means removed.
inline bool AdsRemoved(const engine::Prefs& prefs) {
  return progress::Read(prefs, progress::kAdspur) != 0;
}

}  // namespace furlong::services
