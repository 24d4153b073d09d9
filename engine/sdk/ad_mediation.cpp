/*
 * Simulates an ad network without contacting one: loads are timers on real time, and settings and
 * random draws decide their results. Load starts a timer on a unit, Update finishes it, and Show
 * or the view methods then put up a panel in the persistent scene. Results are raised as queued
 * events that Update hands out at its end, while clicks, closing and the reward call the handlers
 * directly. Units are kept by format and id, so the same id in two formats is two units, and at
 * most one full-screen ad shows at a time.
 */
#include "engine/sdk/ad_mediation.h"

#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"

namespace engine::sdk {
namespace {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::MRec:
      return "MREC";
  }
  return "Ad";
}

const char* StateName(AdUnitState state) {
  switch (state) {
    case AdUnitState::Idle:
      return "idle";
    case AdUnitState::Loading:
      return "loading";
    case AdUnitState::Ready:
      return "ready";
    case AdUnitState::Failed:
      return "failed";
    case AdUnitState::Showing:
      return "showing";
  }
  return "";
}

bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

// Rounds to whole percents, halves upwards: 0.125 gives 12.5 and so "13 %".
std::string Percent(double chance) {
  return std::to_string(std::lround(chance * 100)) + " %";
}

}  // namespace

std::string AdError::ToString() const {
  return "AdError(code " + std::to_string(static_cast<int>(code)) + ": " + message + ")";
}

void AdMediationSdk::SetSdkKey(std::string key) {
  _sdkKey = std::move(key);
}

void AdMediationSdk::InitializeSdk() {
  if (_initialising || _initialised) return;
  if (_sdkKey.empty()) {
    LogError("Ad network: no SDK key is set, so the SDK stays uninitialised");
    return;
  }
  // Only a due time is set here; Update finishes the initialisation. A load that falls due before
  // then fails.
  _initialising = true;
  _initialisedAt = world().clock().realTime + settings.initSeconds;
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
  Load(AdFormat::Interstitial, adUnitId);
}
bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Interstitial, adUnitId);
}
void AdMediationSdk::ShowInterstitial(const std::string& adUnitId) {
  Show(AdFormat::Interstitial, adUnitId);
}
void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  Load(AdFormat::Rewarded, adUnitId);
}
bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Rewarded, adUnitId);
}
void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
  Show(AdFormat::Rewarded, adUnitId);
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, AdPosition position) {
  CreateView(AdFormat::Banner, adUnitId, position);
}
void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
  SetViewShown(AdFormat::Banner, adUnitId, true);
}
void AdMediationSdk::HideBanner(const std::string& adUnitId) {
  SetViewShown(AdFormat::Banner, adUnitId, false);
}
void AdMediationSdk::CreateMRec(const std::string& adUnitId, AdPosition position) {
  CreateView(AdFormat::MRec, adUnitId, position);
}
void AdMediationSdk::ShowMRec(const std::string& adUnitId) {
  SetViewShown(AdFormat::MRec, adUnitId, true);
}
void AdMediationSdk::HideMRec(const std::string& adUnitId) {
  SetViewShown(AdFormat::MRec, adUnitId, false);
}

// Only looks the unit up, so asking about an unknown one does not create it; it gets a default
// status.
AdUnitStatus AdMediationSdk::Status(AdFormat format, const std::string& adUnitId) const {
  const auto found = _units.find({format, adUnitId});
  if (found == _units.end()) return {};
  const Unit& unit = found->second;
  const bool visible = unit.panel.root && unit.panel.root->activeSelf();
  return {unit.state, unit.loadRequests, visible};
}

void AdMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
  Unit& unit = _units[{format, adUnitId}];
  // Loading, ready and showing units ignore the request and do not count it. A failed or idle unit
  // starts afresh.
  if (unit.state == AdUnitState::Loading || unit.state == AdUnitState::Ready ||
      unit.state == AdUnitState::Showing)
    return;
  ++unit.loadRequests;
  unit.state = AdUnitState::Loading;
  unit.dueAt = world().clock().realTime + settings.loadSeconds;
}

bool AdMediationSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
  const auto found = _units.find({format, adUnitId});
  return found != _units.end() && found->second.state == AdUnitState::Ready;
}

// Every outcome is reported by events, not by a return value. A unit that is itself showing is no
// longer Ready, so a second Show gets AdNotReady; only a different ready unit gets
// FullScreenAdAlreadyShowing.
void AdMediationSdk::Show(AdFormat format, const std::string& adUnitId) {
  auto& events = FullScreenEvents(format);
  const auto fail = [this, &events, &adUnitId](AdErrorCode code, std::string message) {
    // The queued event runs after this call has returned, so it copies the id and the error. The
    // event set is a member and may be held by reference.
    Raise([&events, adUnitId, error = AdError{code, std::move(message)}] {
      events.onDisplayFailed.Invoke(adUnitId, error);
    });
  };
  if (!IsReady(format, adUnitId)) return fail(AdErrorCode::AdNotReady, "Ad not ready");
  if (fullScreenAdShowing())
    return fail(AdErrorCode::FullScreenAdAlreadyShowing, "Another ad is showing");
  Unit& unit = _units[{format, adUnitId}];
  if (Draw(settings.displayFailureRate)) {
    // A failed display uses the ad up: the unit must be loaded again before the next Show.
    unit.state = AdUnitState::Idle;
    return fail(AdErrorCode::DisplayFailed, "The ad failed to display");
  }
  unit.state = AdUnitState::Showing;
  // Must be set before CountDown, which reads the format and start time from it.
  _showing = {format, adUnitId, world().clock().realTime};
  auto& panel = FullScreenPanel();
  if (panel.format)
    panel.format->text = format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial";
  if (panel.close) panel.close->interactable = false;
  CountDown(world().clock().realTime);
  panel.root->SetActive(true);
  Raise([&events, adUnitId] {
    events.onDisplayed.Invoke(adUnitId);
    events.onRevenuePaid.Invoke(adUnitId);
  });
}

void AdMediationSdk::CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) {
  Unit& unit = _units[{format, adUnitId}];
  // Creating a view again replaces it: the old panel goes, and the reset below drops the unit's
  // whole record, load count included, before a new load starts.
  if (unit.panel.root) world().Destroy(*unit.panel.root);
  unit = Unit{};
  unit.created = true;
  unit.position = position;
  unit.panel = detail::BuildViewAdPanel(world().persistentScene(), format, position);
  const std::string id = adUnitId;
  // The handlers hold a Ref and the unit's key instead of pointers, so they check that this object
  // still exists and look the unit up at each click.
  const Ref<AdMediationSdk> self(this);
  if (unit.panel.creative)
    unit.panel.creative->onClick.AddListener([self, format, id] {
      if (self) self->ExpandView(format, id, true);
    });
  if (unit.panel.close)
    unit.panel.close->onClick.AddListener([self, format, id] {
      if (self) self->ExpandView(format, id, false);
    });
  Load(format, adUnitId);
}

void AdMediationSdk::SetViewShown(AdFormat format, const std::string& adUnitId, bool shown) {
  const auto found = _units.find({format, adUnitId});
  if (found == _units.end() || !found->second.created) return;
  // Remembered even while the ad is loading; FinishLoad calls RefreshView, and the view then
  // appears by itself.
  found->second.shown = shown;
  RefreshView(format, adUnitId, found->second);
}

// Shows the view while it is both loaded and wanted; the first appearance after a load pays.
void AdMediationSdk::RefreshView(AdFormat format, const std::string& adUnitId, Unit& unit) {
  const bool visible = unit.shown && unit.state == AdUnitState::Ready;
  if (unit.panel.root) unit.panel.root->SetActive(visible);
  // Hiding and showing again does not pay twice; the mark stays until the unit finishes another
  // load or is created anew.
  if (!visible || unit.revenuePaid) return;
  unit.revenuePaid = true;
  auto& events = ViewEvents(format);
  Raise([&events, adUnitId] { events.onRevenuePaid.Invoke(adUnitId); });
}

void AdMediationSdk::ExpandView(AdFormat format, const std::string& adUnitId, bool expanded) {
  const auto found = _units.find({format, adUnitId});
  if (found == _units.end()) return;
  detail::SetExpanded(found->second.panel, expanded);
  auto& events = ViewEvents(format);
  // Opening counts as a click; collapsing does not.
  if (expanded) {
    events.onClicked.Invoke(adUnitId);
    events.onExpanded.Invoke(adUnitId);
  } else {
    events.onCollapsed.Invoke(adUnitId);
  }
}

void AdMediationSdk::ShowMediationDebugger() {
  if (!_debugger) {
    _debugger = detail::BuildDebuggerPanel(world().persistentScene());
    if (_debugger->close)
      _debugger->close->onClick.AddListener([self = Ref<AdMediationSdk>(this)] {
        if (self && self->_debugger->root) self->_debugger->root->SetActive(false);
      });
  }
  if (_debugger->text) _debugger->text->text = DebuggerText();
  if (_debugger->root) _debugger->root->SetActive(true);
}

// Unit ids and the key stay off the page: the page shows states, not settings secrets.
std::string AdMediationSdk::DebuggerText() const {
  std::string text = "SDK key: " + std::string(_sdkKey.empty() ? "missing" : "set") + "\n";
  text += "Initialised: " + std::string(_initialised ? "yes" : "no") + "\n";
  text += "Fill rate " + Percent(settings.fillRate) + ", display failures " +
          Percent(settings.displayFailureRate) + "\n";
  for (const auto& [key, unit] : _units)
    text += std::string(FormatName(key.first)) + ": " + StateName(unit.state) + ", " +
            std::to_string(unit.loadRequests) + " loads\n";
  return text;
}

void AdMediationSdk::Update() {
  const double now = world().clock().realTime;
  // Initialisation is settled before the loads, so a load that falls due in the same frame no
  // longer fails as uninitialised.
  if (_initialising && now >= _initialisedAt) {
    _initialising = false;
    _initialised = true;
    Raise([this] { onSdkInitialized.Invoke(SdkConfiguration{kSdkVersion}); });
  }
  FinishLoads(now);
  if (_showing.format) CountDown(now);
  if (_debugger && _debugger->root && _debugger->root->activeSelf() && _debugger->text)
    _debugger->text->text = DebuggerText();
  // Handlers may ask for more; those events wait for the next frame.
  auto events = std::move(_queued);
  // A moved-from container has no promised contents, so it is emptied explicitly before handlers
  // add to it.
  _queued.clear();
  for (const auto& event : events) event();
}

void AdMediationSdk::FinishLoads(double now) {
  std::vector<UnitKey> due;
  // Due units are collected first, so the map is not being walked while loads are finished.
  for (const auto& [key, unit] : _units)
    if (unit.state == AdUnitState::Loading && now >= unit.dueAt) due.push_back(key);
  for (const auto& key : due) FinishLoad(key.first, key.second, _units[key]);
}

void AdMediationSdk::FinishLoad(AdFormat format, const std::string& adUnitId, Unit& unit) {
  // The first failing check gives the error. The fill draw comes last, so a load that fails
  // earlier uses no random number. A loaded full-screen ad then waits for Show, but a view that is
  // already wanted appears here.
  std::optional<AdError> error;
  if (!_initialised)
    error = AdError{AdErrorCode::NotInitialised, "The SDK is not initialised"};
  else if (adUnitId.empty())
    error = AdError{AdErrorCode::InvalidAdUnit, "Invalid ad unit id"};
  else if (!Draw(settings.fillRate))
    error = AdError{AdErrorCode::NoFill, "No fill"};
  unit.state = error ? AdUnitState::Failed : AdUnitState::Ready;
  unit.revenuePaid = false;
  if (IsFullScreen(format)) {
    auto& events = FullScreenEvents(format);
    if (error)
      Raise(
          [&events, adUnitId, failure = *error] { events.onLoadFailed.Invoke(adUnitId, failure); });
    else
      Raise([&events, adUnitId] { events.onLoaded.Invoke(adUnitId); });
    return;
  }
  auto& events = ViewEvents(format);
  if (error)
    Raise([&events, adUnitId, failure = *error] { events.onLoadFailed.Invoke(adUnitId, failure); });
  else
    Raise([&events, adUnitId] { events.onLoaded.Invoke(adUnitId); });
  RefreshView(format, adUnitId, unit);
}

void AdMediationSdk::CountDown(double now) {
  auto& panel = FullScreenPanel();
  // With closeAfterSeconds at 5 and a rewarded ad shown at 10 s, 12.3 s leaves 2.7 and reads
  // "Reward in 3"; from 15 s on the close button works.
  const double left = settings.closeAfterSeconds - (now - _showing.shownAt);
  const bool rewarded = _showing.format == AdFormat::Rewarded;
  if (panel.close) panel.close->interactable = left <= 0;
  if (!panel.countdown) return;
  if (left > 0)
    panel.countdown->text = std::string(rewarded ? "Reward in " : "Close in ") +
                            std::to_string(static_cast<int>(std::ceil(left)));
  else
    panel.countdown->text = rewarded ? "Reward earned" : "";
}

// Closing is possible once the countdown has run out, so a closed rewarded ad was watched.
void AdMediationSdk::CloseFullScreenAd() {
  if (!_showing.format) return;
  // The same limit as in CountDown, tested again here so that closing does not depend on the
  // button's state.
  if (world().clock().realTime - _showing.shownAt < settings.closeAfterSeconds) return;
  const AdFormat format = *_showing.format;
  // Copied, because clearing _showing below would wipe the id the events need.
  const std::string adUnitId = _showing.adUnitId;
  // The unit and _showing are released before the handlers run, so a handler can load or show the
  // next ad right away.
  _units[{format, adUnitId}].state = AdUnitState::Idle;
  _showing = {};
  if (_fullScreenPanel && _fullScreenPanel->root) _fullScreenPanel->root->SetActive(false);
  auto& events = FullScreenEvents(format);
  // The reward comes before onHidden, so it has been announced when the game hears that the ad has
  // closed.
  if (format == AdFormat::Rewarded) events.onRewardReceived.Invoke(adUnitId, {"reward", 1});
  events.onHidden.Invoke(adUnitId);
}

void AdMediationSdk::ClickFullScreenAd() {
  // A click leaves the ad open and the countdown running.
  if (_showing.format) FullScreenEvents(*_showing.format).onClicked.Invoke(_showing.adUnitId);
}

// Chances of 0 and 1 draw nothing, so forcing a result leaves the game's draws as they were.
bool AdMediationSdk::Draw(double chance) {
  if (chance <= 0) return false;
  if (chance >= 1) return true;
  return world().random().Value() < chance;
}

FullScreenAdEvents& AdMediationSdk::FullScreenEvents(AdFormat format) {
  return format == AdFormat::Rewarded ? rewarded : interstitial;
}

ViewAdEvents& AdMediationSdk::ViewEvents(AdFormat format) {
  return format == AdFormat::MRec ? mrec : banner;
}

detail::FullScreenAdPanel& AdMediationSdk::FullScreenPanel() {
  // One panel serves both full-screen formats. It is built on first use with its handlers added
  // once; adding them on each show would make one click act several times.
  if (!_fullScreenPanel) {
    _fullScreenPanel = detail::BuildFullScreenAdPanel(world().persistentScene());
    const Ref<AdMediationSdk> self(this);
    if (_fullScreenPanel->close)
      _fullScreenPanel->close->onClick.AddListener([self] {
        if (self) self->CloseFullScreenAd();
      });
    if (_fullScreenPanel->creative)
      _fullScreenPanel->creative->onClick.AddListener([self] {
        if (self) self->ClickFullScreenAd();
      });
  }
  return *_fullScreenPanel;
}

}  // namespace engine::sdk
