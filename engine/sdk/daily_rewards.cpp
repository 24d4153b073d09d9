/*
 * Keeps a repeating calendar of daily prizes, stores its progress in a JSON file and draws it on a
 * claim panel. Two values carry the state: the count of days claimed in the current week and the
 * local day of the last claim. Availability, the countdown and the cards are worked out from these
 * and the clock, so nothing has to run at midnight. A claim changes both values, saves them and
 * then calls the subscribers, while the panel is redrawn from Update.
 */
#include "engine/sdk/daily_rewards.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/save_scope.h"

namespace engine::sdk {
namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::local_seconds;
using std::chrono::seconds;

constexpr const char* kLastClaimDate = "lastClaimDate";
constexpr const char* kClaimedDays = "claimedDays";

std::string DateText(local_days day) {
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::optional<local_days> ParseDate(const std::string& text) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char rest = 0;
  // The trailing %c catches anything after the day: a clean date converts three fields, while one
  // with an extra letter converts four and is refused.
  if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &rest) != 3) return {};
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  // The scan accepts numbers such as month 13 or 30 February; ok() turns them away before the
  // conversion to a day.
  if (!date.ok()) return {};
  return local_days{date};
}

// Hours, minutes and seconds, as a countdown shows them.
std::string ClockText(seconds left) {
  // Hours are not wrapped at 24, so 90061 seconds reads "25:01:01". A wait can pass a day when the
  // clock was set back after a claim.
  const auto total = left.count();
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
  return text;
}

}  // namespace

LocalClock SystemLocalClock() {
  return [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset turns UTC seconds into local ones: at an offset of 7200, 23:00 UTC
    // reads as 01:00 on the next day. The offset is looked up at each call, so a daylight-saving
    // change is followed.
    return local_seconds(seconds(now + local.tm_gmtoff));
  };
}

DailyRewards::DailyRewards(std::vector<DailyPrize> rewards, const std::filesystem::path& dataFolder)
    : _rewards(std::move(rewards)), _file(dataFolder / kFileName) {
  Load();
}

void DailyRewards::Load() {
  const auto bytes = ReadFileBytes(_file);
  // With no file the calendar keeps its defaults, no days claimed and no last claim.
  if (!bytes) return;
  try {
    const auto json = nlohmann::json::parse(*bytes);
    const int claimed = json.at(kClaimedDays).get<int>();
    if (claimed < 0) throw std::runtime_error("a negative count of claimed days");
    // The members are set only after both values have been checked, so a file that fails halfway
    // leaves the calendar new.
    std::optional<local_days> last;
    if (json.contains(kLastClaimDate)) {
      last = ParseDate(json.at(kLastClaimDate).get<std::string>());
      if (!last) throw std::runtime_error("a date that is not YYYY-MM-DD");
    }
    // A calendar made shorter since the last run shows its week as finished.
    _claimedDays = std::min(claimed, static_cast<int>(_rewards.size()));
    _lastClaimDay = last;
  } catch (const std::exception& error) {
    LogError("Daily rewards " + _file.string() + " unreadable (" + error.what() +
             "); starting a new calendar");
    KeepAside(_file);
  }
}

void DailyRewards::Save() const {
  nlohmann::json json = {{kClaimedDays, _claimedDays}};
  if (_lastClaimDay) json[kLastClaimDate] = DateText(*_lastClaimDay);
  CreateDirectories(_file.parent_path());
  WriteFileAtomic(_file, json.dump(1) + "\n");
}

int DailyRewards::GetAvailableRewards() const {
  if (_rewards.empty()) return 0;
  if (!_lastClaimDay) return 1;
  // Compares whole days and not elapsed hours: a claim at 23:59 allows the next one a minute
  // later. The strict comparison also gives 0 when the clock stands before the last claim.
  return std::chrono::floor<days>(clock()) > *_lastClaimDay ? 1 : 0;
}

DailyPrize DailyRewards::GetReward(int day) const {
  if (day < 0 || day >= static_cast<int>(_rewards.size())) return {};
  return _rewards[static_cast<size_t>(day)];
}

int DailyRewards::NextDay() const {
  if (_rewards.empty()) return 0;
  // A finished week holds the full count until the next claim, so with 7 prizes a count of 7 gives
  // day 0.
  return _claimedDays % static_cast<int>(_rewards.size());
}

seconds DailyRewards::TimeToNextReward() const {
  if (GetAvailableRewards() != 0 || !_lastClaimDay) return seconds(0);
  // The next prize opens at the local midnight after the last claim, so at 18:00 on the day of a
  // claim six hours are left.
  const local_seconds opens{*_lastClaimDay + days(1)};
  return std::chrono::duration_cast<seconds>(opens - clock());
}

bool DailyRewards::ClaimPrize() {
  if (GetAvailableRewards() == 0) {
    Log("Daily rewards: nothing to claim until the next day");
    return false;
  }
  // The calendar and the prize the subscribers pay out are saved together.
  const SaveScope save(world());
  // The count restarts here and not when the week's last prize is claimed, so the finished week
  // can stay on show. It also keeps day inside the prize list.
  if (_claimedDays >= static_cast<int>(_rewards.size())) _claimedDays = 0;
  const int day = _claimedDays;
  ++_claimedDays;
  _lastClaimDay = std::chrono::floor<days>(clock());
  Save();
  // Handlers run on a copy, so one may subscribe or unsubscribe without upsetting the loop; a
  // handler removed during the loop is still called for this claim. The claim is already recorded,
  // so handlers see the new state.
  const auto subscribers = _subscribers;
  for (const auto& [id, handler] : subscribers) handler(day);
  return true;
}

ClaimSubscription DailyRewards::SubscribeClaim(std::function<void(int day)> handler) {
  const ClaimSubscription id = _nextSubscription++;
  _subscribers.emplace_back(id, std::move(handler));
  return id;
}

void DailyRewards::UnsubscribeClaim(ClaimSubscription subscription) {
  // Ids count up from 1 and are not handed out again, so an old or unknown id removes nothing.
  std::erase_if(_subscribers, [&](const auto& entry) { return entry.first == subscription; });
}

void DailyRewards::Show() {
  SetShown(panel, true);
  Refresh();
}

void DailyRewards::Hide() {
  SetShown(panel, false);
}

void DailyRewards::Start() {
  Bind(claimButton, [this] { ClaimPrize(); });
  Bind(closeButton, [this] { Hide(); });
}

void DailyRewards::Update() {
  if (panel && panel->activeInHierarchy()) Refresh();
}

int DailyRewards::ClaimedThisWeek() const {
  const bool weekDone = _claimedDays >= static_cast<int>(_rewards.size());
  // With 7 prizes claimed this gives 7 for the rest of that day, then 0 once a new day opens. Only
  // the display restarts; the stored count waits for the claim.
  return weekDone && GetAvailableRewards() != 0 ? 0 : _claimedDays;
}

void DailyRewards::Refresh() {
  const bool available = GetAvailableRewards() != 0;
  const int claimed = ClaimedThisWeek();
  for (size_t day = 0; day < dayCards.size(); ++day)
    RefreshDay(static_cast<int>(day), claimed, available);
  if (claimButton) claimButton->interactable = available;
  SetText(countdownText,
          available ? "Your prize is ready!" : "Next prize in " + ClockText(TimeToNextReward()));
}

// With 3 days claimed and none waiting, cards 0 to 2 read "Claimed", card 3 "Tomorrow" and the
// later ones nothing. When the whole week is claimed, no card of that week is next.
void DailyRewards::RefreshDay(int day, int claimed, bool available) {
  const DailyRewardDay& view = dayCards[static_cast<size_t>(day)];
  const bool isClaimed = day < claimed;
  const bool isNext = day == claimed;
  SetShown(view.claimedMark, isClaimed);
  SetShown(view.readyMark, isNext && available);
  if (!view.state) return;
  if (isClaimed)
    view.state->text = "Claimed";
  else if (isNext)
    view.state->text = available ? "Today" : "Tomorrow";
  else
    view.state->text = "";
}

}  // namespace engine::sdk
