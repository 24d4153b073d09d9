/*
 * Builds the store keys whose names depend on a mode or a race.
 */
#include "game/progress/pref_keys.h"

#include <string>

namespace furlong::progress {

ComposedKey ModeUnlockedKey(int32_t modeIndex) {
  return {"Mode" + std::to_string(modeIndex) + "Unlocked", 0};
}

ComposedKey RaceStatusKey(std::string_view tierName, std::string_view raceName) {
  std::string name;
  // The 3 is the length of "pos", so the appends fit without growing the string.
  name.reserve(tierName.size() + raceName.size() + 3);
  name.append(tierName).append(raceName).append("pos");
  return {std::move(name), kNeverFinished};
}

}  // namespace furlong::progress
