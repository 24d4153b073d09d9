/*
 * Takes the ad SDK component through initialising, loading, showing and closing ads, and checks
 * the order of the events it raises. The SDK simulates its network: its settings fix the delays,
 * the chance that a load is filled and the chance that a display fails, so a test picks an outcome
 * by setting a rate to 0 or 1. Time passes through the world's frames, and ads are real UI objects
 * that the tests find by name and click. An EventRecord turns the events into text lines for
 * comparison.
 */
#include "engine/sdk/ad_mediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui_input.h"
#include "tests/engine/world_fixture.h"

namespace engine::sdk {
namespace {

// Every event the SDK raises, as "<format> <event> <unit>[ <error code>]", in order.
class EventRecord {
 public:
  // The listeners capture this, so a record must stay at its address for as long as the SDK can
  // raise events.
  explicit EventRecord(AdMediationSdk& sdk) {
    sdk.onSdkInitialized.AddListener([this](const SdkConfiguration& configuration) {
      lines.push_back("init " + configuration.sdkVersion);
    });
    Listen("interstitial", sdk.interstitial);
    Listen("rewarded", sdk.rewarded);
    Listen("banner", sdk.banner);
    Listen("mrec", sdk.mrec);
  }

  std::vector<std::string> lines;

 private:
  // The prefix is copied into the listener because the argument is gone by the time an event
  // arrives. With the prefix "banner loaded" and a unit called "banner", the line reads "banner
  // loaded banner".
  auto Plain(std::string prefix) {
    return [this, prefix](const std::string& unit) { lines.push_back(prefix + " " + unit); };
  }
  // Like Plain, with the numeric error code at the end, as in "interstitial displayFailed inter
  // -24".
  auto Failed(std::string prefix) {
    return [this, prefix](const std::string& unit, const AdError& error) {
      lines.push_back(prefix + " " + unit + " " + std::to_string(static_cast<int>(error.code)));
    };
  }
  // Interstitial and rewarded ads share this overload, so a reward raised for an interstitial
  // would show up as an extra line and fail the comparison.
  void Listen(const std::string& format, FullScreenAdEvents& events) {
    events.onLoaded.AddListener(Plain(format + " loaded"));
    events.onLoadFailed.AddListener(Failed(format + " loadFailed"));
    events.onDisplayed.AddListener(Plain(format + " displayed"));
    events.onClicked.AddListener(Plain(format + " clicked"));
    events.onRevenuePaid.AddListener(Plain(format + " revenue"));
    events.onHidden.AddListener(Plain(format + " hidden"));
    events.onDisplayFailed.AddListener(Failed(format + " displayFailed"));
    events.onRewardReceived.AddListener(
        [this, format](const std::string& unit, const AdReward& reward) {
          lines.push_back(format + " reward " + unit + " " + std::to_string(reward.amount));
        });
  }
  // Chosen by the type of the events: banners and rectangles expand and collapse where full-screen
  // ads are displayed and hidden.
  void Listen(const std::string& format, ViewAdEvents& events) {
    events.onLoaded.AddListener(Plain(format + " loaded"));
    events.onLoadFailed.AddListener(Failed(format + " loadFailed"));
    events.onClicked.AddListener(Plain(format + " clicked"));
    events.onRevenuePaid.AddListener(Plain(format + " revenue"));
    events.onExpanded.AddListener(Plain(format + " expanded"));
    events.onCollapsed.AddListener(Plain(format + " collapsed"));
  }
};

class AdMediationTest : public WorldTest {
 protected:
  AdMediationTest() {
    // Rates of 1 and 0 take chance out: loads are filled and displays succeed unless a test
    // changes the settings. The tests step just short of or just past these delays.
    sdk.settings = {.initSeconds = 0.5,
                    .fillRate = 1,
                    .loadSeconds = 1,
                    .displayFailureRate = 0,
                    .closeAfterSeconds = 3};
  }

  // Steps past the 0.5 second delay and then clears the record, so that a test's expected lines
  // start with its own first event.
  void Initialise() {
    sdk.SetSdkKey("test-key");
    sdk.InitializeSdk();
    Seconds(0.6);
    events.lines.clear();
  }

  // Null when no object of that name is found or when it has no Button, so a result that may be
  // missing has to be checked before use.
  Button* Visible(std::string_view name) {
    GameObject* object = world.FindObject(name);
    return object ? object->GetComponent<Button>() : nullptr;
  }

  AdMediationSdk& sdk = world.CreateObject("Sdk").AddComponent<AdMediationSdk>();
  // Declared after sdk, since members are initialised in order and the record subscribes in its
  // constructor.
  EventRecord events{sdk};
};

using Lines = std::vector<std::string>;

TEST_F(AdMediationTest, InitialisesAfterItsDelayOnceItHasAKey) {
  sdk.SetSdkKey("test-key");
  sdk.InitializeSdk();
  // 0.4 seconds is short of the 0.5 second delay; the 0.2 below bring the total to 0.6 and past
  // it.
  Seconds(0.4);
  EXPECT_FALSE(sdk.IsInitialized());
  Seconds(0.2);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(events.lines, (Lines{std::string("init ") + AdMediationSdk::kSdkVersion}));
}

TEST_F(AdMediationTest, WithoutAKeyItNeverInitialises) {
  sdk.InitializeSdk();
  Seconds(2);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_TRUE(events.lines.empty());
  EXPECT_TRUE(log.Contains("Ad network: no SDK key is set, so the SDK stays uninitialised",
                           LogLevel::Error));
}

TEST_F(AdMediationTest, AnInterstitialLoadsShowsFullScreenAndClosesAfterItsCountdown) {
  Initialise();
  sdk.LoadInterstitial("inter");
  // Loading takes 1 second: at 0.9 the ad isn't ready, at 1.1 it is.
  Seconds(0.9);
  EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
  Seconds(0.2);
  ASSERT_TRUE(sdk.IsInterstitialReady("inter"));
  EXPECT_EQ(events.lines, (Lines{"interstitial loaded inter"}));

  sdk.ShowInterstitial("inter");
  Frames(1);
  EXPECT_TRUE(sdk.fullScreenAdShowing());
  // Showing uses the ad up at once, not when it is closed.
  EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
  EXPECT_TRUE(world.FindObject("adTitle"));
  EXPECT_EQ(world.FindObject("adCountdown")->GetComponent<Label>()->text, "Close in 3");
  Button* close = Visible("adCloseButton");
  ASSERT_NE(close, nullptr);
  // The close button exists from the start but refuses clicks until the countdown has run.
  EXPECT_EQ(pointer.Click(*close), ClickOutcome::NotInteractable);

  pointer.Click(*Visible("adCreative"));
  Seconds(3);
  EXPECT_EQ(pointer.Click(*close), ClickOutcome::Clicked);
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  // The ad's objects are gone right after the click, with no frame in between.
  EXPECT_EQ(world.FindObject("adCloseButton"), nullptr);
  EXPECT_EQ(events.lines, (Lines{"interstitial loaded inter", "interstitial displayed inter",
                                 "interstitial revenue inter", "interstitial clicked inter",
                                 "interstitial hidden inter"}));
  // Back at Idle, the unit is neither loading nor ready, so it can be loaded again.
  EXPECT_EQ(sdk.Status(AdFormat::Interstitial, "inter").state, AdUnitState::Idle);
}

TEST_F(AdMediationTest, AWatchedRewardedAdRewardsBeforeItIsHidden) {
  Initialise();
  sdk.LoadRewardedAd("rv");
  Seconds(1.1);
  sdk.ShowRewardedAd("rv");
  Frames(1);
  EXPECT_EQ(world.FindObject("adFormat")->GetComponent<Label>()->text, "Rewarded video");
  EXPECT_EQ(world.FindObject("adCountdown")->GetComponent<Label>()->text, "Reward in 3");
  // Just past the 3 second countdown, when the label changes from counting to "Reward earned". The
  // reward line has to come before the hidden one, so that a game reacting to the close already
  // knows of the reward.
  Seconds(3.1);
  EXPECT_EQ(world.FindObject("adCountdown")->GetComponent<Label>()->text, "Reward earned");
  pointer.Click(*Visible("adCloseButton"));
  EXPECT_EQ(events.lines,
            (Lines{"rewarded loaded rv", "rewarded displayed rv", "rewarded revenue rv",
                   "rewarded reward rv 1", "rewarded hidden rv"}));
}

TEST_F(AdMediationTest, ClosingBeforeTheCountdownEndsIsRefused) {
  Initialise();
  sdk.LoadRewardedAd("rv");
  Seconds(1.1);
  sdk.ShowRewardedAd("rv");
  Seconds(1);
  // Invokes the handler directly, past the check that makes a pointer click fail on a disabled
  // button. The SDK must therefore refuse an early close itself; 1 of 3 seconds has passed.
  Visible("adCloseButton")->onClick.Invoke();
  EXPECT_TRUE(sdk.fullScreenAdShowing());
}

TEST_F(AdMediationTest, LoadsFailWithTheirReason) {
  const struct {
    bool initialised;
    double fillRate;
    std::string unit;
    AdErrorCode code;
  } cases[] = {
      {false, 1, "inter", AdErrorCode::NotInitialised},
      {true, 1, "", AdErrorCode::InvalidAdUnit},
      {true, 0, "inter", AdErrorCode::NoFill},
  };
  for (const auto& c : cases) {
    // Each case gets its own SDK and record, because initialising can't be taken back for the case
    // that needs an uninitialised one.
    AdMediationSdk& fresh = world.CreateObject("Fresh").AddComponent<AdMediationSdk>();
    EventRecord record(fresh);
    fresh.settings = sdk.settings;
    fresh.settings.fillRate = c.fillRate;
    if (c.initialised) {
      fresh.SetSdkKey("key");
      fresh.InitializeSdk();
      Seconds(0.6);
      // Drops the init line, so that the load failure is the one line left to compare.
      record.lines.clear();
    }
    fresh.LoadInterstitial(c.unit);
    Seconds(1.1);
    EXPECT_FALSE(fresh.IsInterstitialReady(c.unit));
    EXPECT_EQ(fresh.Status(AdFormat::Interstitial, c.unit).state, AdUnitState::Failed);
    // With the empty unit name the line has two spaces in a row; EventRecord joins its parts in
    // the same way, so the texts still match.
    EXPECT_EQ(record.lines, (Lines{"interstitial loadFailed " + c.unit + " " +
                                   std::to_string(static_cast<int>(c.code))}));
    world.Destroy(fresh.gameObject());
  }
}

TEST_F(AdMediationTest, AFailedLoadCanBeRequestedAgain) {
  Initialise();
  sdk.settings.fillRate = 0;
  sdk.LoadInterstitial("inter");
  Seconds(1.1);
  sdk.settings.fillRate = 1;
  sdk.LoadInterstitial("inter");
  Seconds(1.1);
  EXPECT_TRUE(sdk.IsInterstitialReady("inter"));
  // The failed request counts too, hence 2.
  EXPECT_EQ(sdk.Status(AdFormat::Interstitial, "inter").loadRequests, 2);
}

TEST_F(AdMediationTest, ALoadOfALoadingOrReadyUnitIsIgnored) {
  Initialise();
  sdk.LoadInterstitial("inter");
  sdk.LoadInterstitial("inter");
  Seconds(1.1);
  // The second call met a unit that was loading, this one meets a unit that is ready. Neither is
  // counted nor raises an event, so the totals stay at one request and one line.
  sdk.LoadInterstitial("inter");
  Seconds(1.1);
  EXPECT_EQ(sdk.Status(AdFormat::Interstitial, "inter").loadRequests, 1);
  EXPECT_EQ(events.lines, (Lines{"interstitial loaded inter"}));
}

TEST_F(AdMediationTest, LatencyRunsInRealTimeWhileTheGameIsStopped) {
  Initialise();
  // Set after Initialise, so it is the loading delay alone that runs with game time stopped.
  world.clock().timeScale = 0;
  sdk.LoadInterstitial("inter");
  Seconds(1.1);
  EXPECT_TRUE(sdk.IsInterstitialReady("inter"));
}

TEST_F(AdMediationTest, ShowsThatCannotDisplayRaiseDisplayFailed) {
  Initialise();
  // Nothing has been loaded for this unit, so the show ends in displayFailed instead of being
  // dropped silently.
  sdk.ShowInterstitial("inter");
  Frames(1);
  EXPECT_EQ(events.lines, (Lines{"interstitial displayFailed inter -24"}));

  sdk.LoadInterstitial("inter");
  sdk.LoadRewardedAd("rv");
  Seconds(1.1);
  sdk.ShowInterstitial("inter");
  // The interstitial is still on screen, so this show is turned down. The rewarded ad isn't used
  // up by that and stays ready for a later attempt.
  sdk.ShowRewardedAd("rv");
  Frames(1);
  EXPECT_EQ(events.lines.back(), "rewarded displayFailed rv -23");
  EXPECT_TRUE(sdk.IsRewardedAdReady("rv"));
}

TEST_F(AdMediationTest, AForcedDisplayFailureUsesUpTheAd) {
  Initialise();
  // Makes the display itself fail although the ad is loaded. Unlike a show that is turned down
  // because another ad is up, this spends the ad, and the unit has to be loaded again.
  sdk.settings.displayFailureRate = 1;
  sdk.LoadInterstitial("inter");
  Seconds(1.1);
  events.lines.clear();
  sdk.ShowInterstitial("inter");
  Frames(1);
  EXPECT_EQ(events.lines, (Lines{"interstitial displayFailed inter -4205"}));
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
}

TEST_F(AdMediationTest, ABannerAppearsOnceLoadedAndShownAndExpandsWhenTapped) {
  Initialise();
  // Creating a banner also starts its load, but once loaded it stays hidden until ShowBanner.
  sdk.CreateBanner("banner", AdPosition::TopCenter);
  Seconds(1.1);
  EXPECT_EQ(events.lines, (Lines{"banner loaded banner"}));
  EXPECT_FALSE(sdk.Status(AdFormat::Banner, "banner").visible);

  sdk.ShowBanner("banner");
  Frames(1);
  EXPECT_TRUE(sdk.Status(AdFormat::Banner, "banner").visible);
  const Rect placed =
      world.FindObject("adNetworkBanner")->GetComponent<UiRect>()->Resolve(kCanvasSize);
  // Top centre means a top edge at 0 and a middle, x plus half the width, on the middle of the
  // canvas.
  EXPECT_FLOAT_EQ(placed.y, 0);
  EXPECT_FLOAT_EQ(placed.x + placed.width / 2, kCanvasSize.x / 2);

  // A tap raises clicked and then expanded; the close button collapses the banner again. Hiding it
  // afterwards adds no line.
  pointer.Click(*Visible("adCreative"));
  pointer.Click(*Visible("adCloseButton"));
  sdk.HideBanner("banner");
  Frames(1);
  EXPECT_FALSE(sdk.Status(AdFormat::Banner, "banner").visible);
  EXPECT_EQ(events.lines,
            (Lines{"banner loaded banner", "banner revenue banner", "banner clicked banner",
                   "banner expanded banner", "banner collapsed banner"}));
}

TEST_F(AdMediationTest, ARectangleThatFailsToLoadNeverAppears) {
  Initialise();
  sdk.settings.fillRate = 0;
  sdk.CreateMRec("mrec", AdPosition::CenterLeft);
  // Asked to show while the load is still running. When the load then fails, the request leaves
  // nothing on screen, not even an empty object.
  sdk.ShowMRec("mrec");
  Seconds(1.1);
  EXPECT_EQ(events.lines, (Lines{"mrec loadFailed mrec 204"}));
  EXPECT_FALSE(sdk.Status(AdFormat::MRec, "mrec").visible);
  EXPECT_EQ(world.FindObject("adNetworkMRec"), nullptr);
}

TEST_F(AdMediationTest, TheDebuggerShowsStatesButNeverTheKey) {
  sdk.SetSdkKey("secret-key-text");
  sdk.InitializeSdk();
  Seconds(0.6);
  sdk.LoadInterstitial("inter");
  // Opened straight after the load request, so one frame later the 1 second load is still running
  // and is listed as "loading, 1 loads".
  sdk.ShowMediationDebugger();
  Frames(1);
  const std::string text = world.FindObject("adDebuggerText")->GetComponent<Label>()->text;
  EXPECT_NE(text.find("SDK key: set"), std::string::npos) << text;
  EXPECT_NE(text.find("Initialised: yes"), std::string::npos) << text;
  EXPECT_NE(text.find("Interstitial: loading, 1 loads"), std::string::npos) << text;
  // Looks for a part of the key, so a shortened key in the text would fail the test as well.
  EXPECT_EQ(text.find("secret"), std::string::npos) << text;
  pointer.Click(*Visible("adCloseButton"));
  EXPECT_EQ(world.FindObject("adNetworkDebugger"), nullptr);
}

}  // namespace
}  // namespace engine::sdk
