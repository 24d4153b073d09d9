#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine::sdk {

// What one day of the calendar gives: a unit text and a whole amount.
struct DailyPrize {
  std::string unit;
  int32_t reward = 0;
  friend bool operator==(const DailyPrize&, const DailyPrize&) = default;
};

// The time on the player's own calendar: days turn at local midnight. Tests pass one they move
// by hand.
using LocalClock = std::function<std::chrono::local_seconds()>;

// The system clock in the system's time zone.
LocalClock SystemLocalClock();

// One day's card on the claim panel; any part may be missing.
struct DailyRewardDay {
  Ref<Label> state;             // "Claimed", "Today" or "Tomorrow", else empty
  Ref<GameObject> claimedMark;  // shown on the days claimed this week
  Ref<GameObject> readyMark;    // shown on the day that can be claimed now
};

using ClaimSubscription = uint64_t;

// The daily-rewards calendar. Day d (from 0) of `rewards` is given on the (d + 1)-th calendar
// day on which the player claims; after the last day the week starts again from day 0. A missed
// day only postpones the next prize. At most one prize is claimed per local calendar day, and a
// clock set back never yields a second one. What was claimed lives in one file in the data
// folder, read when the component is made and written at each claim.
class DailyRewards : public Component {
 public:
  static constexpr const char* kFileName = "daily_rewards.json";

  DailyRewards(std::vector<DailyPrize> rewards, const std::filesystem::path& dataFolder);

  // Read only once something was claimed, so a new player's calendar never reads it.
  LocalClock clock = SystemLocalClock();

  // The claim panel, refreshed every frame while it is shown; built by the scene.
  Ref<GameObject> panel;
  std::vector<DailyRewardDay> dayCards;
  Ref<Button> claimButton;
  Ref<Button> closeButton;
  Ref<Label> countdownText;

  const std::vector<DailyPrize>& rewards() const { return _rewards; }
  // Prizes that may be claimed now: 1 while today's prize waits, else 0.
  int GetAvailableRewards() const;
  // The prize of that day; an empty prize (no unit, 0) for a day outside the calendar.
  DailyPrize GetReward(int day) const;
  // The day whose prize comes next: the one waiting now, or the one the next day brings.
  int NextDay() const;
  // How long until the next prize can be claimed; zero while one waits.
  std::chrono::seconds TimeToNextReward() const;

  // Claims the waiting prize, records it, then tells every subscriber the day. Refused with a
  // log line when none waits. Returns whether a prize was claimed.
  bool ClaimPrize();

  ClaimSubscription SubscribeClaim(std::function<void(int day)> handler);
  void UnsubscribeClaim(ClaimSubscription subscription);

  void Show();
  void Hide();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Load();
  void Save() const;
  // Days claimed in the week that is showing: a finished week shows full until a new day opens
  // the next one.
  int ClaimedThisWeek() const;
  void Refresh();
  void RefreshDay(int day, int claimed, bool available);

  std::vector<DailyPrize> _rewards;
  std::filesystem::path _file;
  std::optional<std::chrono::local_days> _lastClaimDay;
  int _claimedDays = 0;
  std::vector<std::pair<ClaimSubscription, std::function<void(int)>>> _subscribers;
  ClaimSubscription _nextSubscription = 1;
};

}  // namespace engine::sdk
