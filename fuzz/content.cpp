// Every reader of the content folder. The input stands in for each content file at once; a
// reader may refuse it only with a runtime error that names the file it read.
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/derby/derby_content.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/jockey_colors.h"
#include "game/race/race_content.h"
#include "game/roster/roster_content.h"
#include "game/services/ads/ads_content.h"
#include "game/services/notifications/app_notifications.h"
#include "game/stable/stable_content.h"

namespace {

// Puts the same bytes under eleven names in one scratch folder, then runs the loaders on that
// folder one after another. Each loader goes through Refused, so a refusal by one does not keep
// the next from running. A loader that returns normally passes too, as its result is not looked
// at.
constexpr std::string_view kFiles[] = {
    "ads.json",      "coats.json",       "daily_rewards.json", "derby.json",
    "frontend.json", "horse_names.json", "jockey_colors.json", "notifications.json",
    "race.json",     "roster.json",      "stable.json"};

template <typename Read>
void Refused(Read read) {
  try {
    read();
  } catch (const std::runtime_error& error) {
    // The message has to begin with the folder's path; a path further along in the text fails the
    // check. Exceptions of other types are not caught here and end the run.
    FUZZ_CHECK(std::string_view(error.what()).starts_with(fuzz::ScratchFolder().string()));
  }
}

}  // namespace

// libFuzzer calls this once before the first input, so the sink set here holds for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogSink({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& folder = fuzz::ScratchFolder();
  // Put truncates, so a 3-byte input after a 10-byte one leaves 3 bytes in each file.
  for (const std::string_view name : kFiles) fuzz::Put(folder / name, fuzz::Text(data, size));
  using namespace furlong;
  Refused([&] { services::LoadAdsContent(folder); });
  Refused([&] { roster::LoadCoats(folder); });
  Refused([&] { frontend::LoadDailyRewardsContent(folder); });
  Refused([&] { derby::LoadDerbyTiers(folder); });
  Refused([&] { derby::LoadDerbySelectionSettings(folder); });
  Refused([&] { frontend::LoadFrontendContent(folder); });
  Refused([&] { roster::LoadHorseNames(folder); });
  Refused([&] { frontend::LoadJockeyColors(folder); });
  Refused([&] { services::LoadAppNotifications(folder); });
  Refused([&] { race::LoadRaceContent(folder); });
  Refused([&] { roster::LoadRosterSettings(folder, "HorseStable"); });
  Refused([&] { stable::LoadStableContent(folder); });
  return 0;
}
