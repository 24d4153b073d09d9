/*
 * Checks when the stable asks for an interstitial. Seven progress flags form a gate, tested both
 * directly through StableAdsAllowed and through the screen, where button presses lead to a request
 * or to none. The fixture's record of requests is cleared just before the presses under test, so
 * what loading the scene may have asked for does not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/pref_keys.h"
#include "game/stable/stable_ads_gate.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

constexpr std::array<PrefKey, 7> kGate{kFirstPlay,        kHorseUpGraded,     kSecondRaceComplete,
                                       kFirstBreeding,    kUnlockStableSlot2, kFirstFoalMature,
                                       kThirdRaceComplete};

// Entering the upgrade view asks for an interstitial through the stable's gated Ads().
class StableAdsTest : public StableSceneTest {
 protected:
  bool RequestedOnEnteringTheUpgradeView() {
    OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}})});
    Open();
    // Must come after Open and before the press, so that the answer covers entering the view
    // alone.
    ForgetInterstitialRequests();
    ClickAndSettle("selectStableHorseButton");
    return InterstitialRequested();
  }
};

TEST_F(StableAdsTest, AllSevenStepsDoneLetTheInterstitialThrough) {
  for (const PrefKey& flag : kGate) SetPref(flag, 1);
  EXPECT_TRUE(StableAdsAllowed(world.prefs()));
  EXPECT_TRUE(RequestedOnEnteringTheUpgradeView());
}

class StableAdsGateTest : public StableAdsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(StableAdsGateTest, AnyOneStepNotDoneKeepsItBack) {
  for (const PrefKey& flag : kGate) SetPref(flag, 1);
  // The gate wants exactly 1, so both kinds of wrong value are tried: even positions get 0 and odd
  // ones 2. Position 1, kHorseUpGraded, is thus set to 2 and must still hold the ad back.
  SetPref(kGate[GetParam()], GetParam() % 2 == 0 ? 0 : 2);
  EXPECT_FALSE(StableAdsAllowed(world.prefs()));
  EXPECT_FALSE(RequestedOnEnteringTheUpgradeView());
}

INSTANTIATE_TEST_SUITE_P(EachStep, StableAdsGateTest, ::testing::Range<size_t>(0, kGate.size()),
                         [](const auto& info) { return std::string(kGate[info.param].name); });

TEST_F(StableAdsTest, AsksOnEnteringAndLeavingTheUpgradeViewAndAfterAnUnlock) {
  for (const PrefKey& flag : kGate) SetPref(flag, 1);
  SetPref(kCash, 100000);
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}})});
  Open();
  struct Occasion {
    std::vector<const char*> clicks;
    bool asks;
  };
  // The rows run in order on one open scene, and each starts where the last one ended: the second
  // leaves the view the first entered, and the third steps to slot 1, the next to unlock.
  const Occasion occasions[] = {
      {{"selectStableHorseButton"}, true},
      {{"backButton"}, true},
      {{"stableNextHorseButton", "unlockSlotButton"}, true},
      {{"horseMarketButton", "backButton"}, false},
  };
  for (const Occasion& occasion : occasions) {
    ForgetInterstitialRequests();
    for (const char* button : occasion.clicks) ClickAndSettle(button);
    EXPECT_EQ(InterstitialRequested(), occasion.asks) << occasion.clicks.back();
  }
}

TEST_F(StableAdsTest, AStableWithoutServicesWorksTheSame) {
  // Removed before the helper opens the scene, so the stable has to start up and change views with
  // no ad facade to find.
  world.Destroy(*world.FindObject("services"));
  for (const PrefKey& flag : kGate) SetPref(flag, 1);
  EXPECT_FALSE(RequestedOnEnteringTheUpgradeView());
  EXPECT_TRUE(Shown("upgradeUIParent"));
}

}  // namespace
}  // namespace furlong::stable
