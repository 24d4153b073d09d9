#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sdk/ad_format.h"
#include "engine/sdk/ad_network_settings.h"
#include "engine/sdk/detail/ad_panels.h"

namespace engine::sdk {

enum class AdErrorCode {
  NoFill = 204,
  NotInitialised = -1,
  InvalidAdUnit = -2,
  FullScreenAdAlreadyShowing = -23,
  AdNotReady = -24,
  DisplayFailed = -4205,
};

// Why a load or a display failed.
struct AdError {
  AdErrorCode code = AdErrorCode::NoFill;
  std::string message;

  // "AdError(code 204: No fill)"
  std::string ToString() const;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// What the initialised event carries.
struct SdkConfiguration {
  std::string sdkVersion;
};

// The life of one full-screen format; every event names the ad unit.
struct FullScreenAdEvents {
  Event<const std::string&> onLoaded;
  Event<const std::string&, const AdError&> onLoadFailed;
  Event<const std::string&> onDisplayed;
  Event<const std::string&> onClicked;
  Event<const std::string&> onRevenuePaid;
  Event<const std::string&> onHidden;
  Event<const std::string&, const AdError&> onDisplayFailed;
  // Rewarded ads only: the ad was watched to its end.
  Event<const std::string&, const AdReward&> onRewardReceived;
};

// The life of one view format (banner, rectangle).
struct ViewAdEvents {
  Event<const std::string&> onLoaded;
  Event<const std::string&, const AdError&> onLoadFailed;
  Event<const std::string&> onClicked;
  Event<const std::string&> onRevenuePaid;
  Event<const std::string&> onExpanded;
  Event<const std::string&> onCollapsed;
};

enum class AdUnitState { Idle, Loading, Ready, Failed, Showing };

// What the debugger shows of one unit.
struct AdUnitStatus {
  AdUnitState state = AdUnitState::Idle;
  int loadRequests = 0;
  bool visible = false;
};

// The ad-mediation network as the game uses it, simulated: fill, latency and failures come
// from `settings`. Every event is raised from this component's frame or from a click, so always
// on the main thread. Shown ads are UI objects in the persistent scene, above every screen.
class AdMediationSdk : public Component {
 public:
  static constexpr const char* kSdkVersion = "furlong-simulated-1";

  AdNetworkSettings settings;
  Event<const SdkConfiguration&> onSdkInitialized;
  FullScreenAdEvents interstitial;
  FullScreenAdEvents rewarded;
  ViewAdEvents banner;
  ViewAdEvents mrec;

  // Keeps the key for the initialisation; it is secret, so nothing ever writes it out.
  void SetSdkKey(std::string key);
  // Raises onSdkInitialized after settings.initSeconds; without a key it logs an error instead.
  void InitializeSdk();
  bool IsInitialized() const { return _initialised; }

  // A load of a unit that is loading, ready or showing is ignored.
  void LoadInterstitial(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  // Shows the ready ad full-screen; otherwise raises onDisplayFailed.
  void ShowInterstitial(const std::string& adUnitId);
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId);

  // Creating a view unit starts its load; it appears once it is loaded and shown.
  void CreateBanner(const std::string& adUnitId, AdPosition position);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void CreateMRec(const std::string& adUnitId, AdPosition position);
  void ShowMRec(const std::string& adUnitId);
  void HideMRec(const std::string& adUnitId);

  // A full-screen page with the state of the SDK and of every unit.
  void ShowMediationDebugger();

  AdUnitStatus Status(AdFormat format, const std::string& adUnitId) const;
  bool fullScreenAdShowing() const { return static_cast<bool>(_showing.format); }

 protected:
  void Update() override;

 private:
  struct Unit {
    AdUnitState state = AdUnitState::Idle;
    double dueAt = 0;
    int loadRequests = 0;
    // View units only.
    bool created = false;
    bool shown = false;
    bool revenuePaid = false;
    AdPosition position = AdPosition::TopCenter;
    detail::ViewAdPanel panel;
  };
  using UnitKey = std::pair<AdFormat, std::string>;
  struct ShowingAd {
    std::optional<AdFormat> format;
    std::string adUnitId;
    double shownAt = 0;
  };

  void Load(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void Show(AdFormat format, const std::string& adUnitId);
  void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position);
  void SetViewShown(AdFormat format, const std::string& adUnitId, bool shown);
  void FinishLoads(double now);
  void FinishLoad(AdFormat format, const std::string& adUnitId, Unit& unit);
  void RefreshView(AdFormat format, const std::string& adUnitId, Unit& unit);
  void CountDown(double now);
  void CloseFullScreenAd();
  void ClickFullScreenAd();
  void ExpandView(AdFormat format, const std::string& adUnitId, bool expanded);
  bool Draw(double chance);
  FullScreenAdEvents& FullScreenEvents(AdFormat format);
  ViewAdEvents& ViewEvents(AdFormat format);
  detail::FullScreenAdPanel& FullScreenPanel();
  std::string DebuggerText() const;
  void Raise(std::function<void()> event) { _queued.push_back(std::move(event)); }

  std::string _sdkKey;
  bool _initialising = false;
  bool _initialised = false;
  double _initialisedAt = 0;
  std::map<UnitKey, Unit> _units;
  ShowingAd _showing;
  std::optional<detail::FullScreenAdPanel> _fullScreenPanel;
  std::optional<detail::DebuggerPanel> _debugger;
  std::vector<std::function<void()>> _queued;
};

}  // namespace engine::sdk
