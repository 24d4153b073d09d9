/*
 * Checks what the stable screen shows: the slot in view with its camera, card and panels, the
 * tutorial hints, the coin label and the exits to other scenes. Each test stores horses and
 * progress flags first, because the scene reads them as it opens, and then moves about by pressing
 * buttons. Two helpers sum up the view as a list of visible panels and a camera index, so a
 * comparison also catches a panel that should be hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/pref_keys.h"
#include "game/roster/roster_paths.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

class StableViewTest : public StableSceneTest {
 protected:
  // Which of the slot boxes and lock panels show for the slot in view.
  std::vector<std::string> SlotShows() const {
    // Names are collected in the fixed order of the list below, so expected values must be written
    // in that order too.
    std::vector<std::string> shown;
    for (const char* name : {"stableHorseDescription", "selectStableHorseButton", "isFoalingBox",
                             "stableEmptyBox", "unlockSlotUI", "unlockPrevSlotUI"})
      if (Shown(name)) shown.emplace_back(name);
    return shown;
  }
  int CameraInView() const {
    // Stays -1 when no slot camera is on, which matches no slot and so fails the callers'
    // comparisons.
    int inView = -1;
    for (size_t i = 0; i < stable->stableHorseCameras.size(); ++i)
      if (Shown(Indexed("stableHorseCameras", i))) {
        EXPECT_EQ(inView, -1) << "two slot cameras at once";
        inView = static_cast<int>(i);
      }
    return inView;
  }
};

using Shows = std::vector<std::string>;

TEST_F(StableViewTest, FirstStartOffersSlotZeroAndFillsNoCard) {
  Open();

  EXPECT_TRUE(Sent("In Stable"));
  EXPECT_TRUE(Shown("env"));
  EXPECT_TRUE(Shown("stableUIParent"));
  EXPECT_TRUE(Shown("firstSlotUnlock"));
  EXPECT_FALSE(Shown("loading"));
  // The number of slots follows from the price list, so the loops in these tests adapt when the
  // content changes.
  EXPECT_EQ(stable->maxStableSlots, static_cast<int32_t>(stable->stableSlotPrices.size()));
  EXPECT_EQ(stable->stableSlotPrices.front(), 0) << "content: the first slot is free";
  EXPECT_EQ(SlotShows(), Shows{"unlockSlotUI"});
  EXPECT_EQ(Text("slotPriceText"), "Free");
  EXPECT_EQ(Text("stableHorseName"), "");
  EXPECT_EQ(SliderValue("speedStableStat"), 0);
  EXPECT_FALSE(Shown("stablePrevHorseButton"));
  EXPECT_EQ(Text("coinsText"), "0");

  // No slot is open yet, so from slot 1 on the slot before is still locked and the screen asks for
  // that one first.
  for (int32_t slot = 1; slot < stable->maxStableSlots; ++slot) {
    Click("stableNextHorseButton");
    EXPECT_EQ(CameraInView(), slot);
    EXPECT_EQ(SlotShows(), Shows{"unlockPrevSlotUI"}) << "slot " << slot;
  }
}

TEST_F(StableViewTest, StepsThroughHorseEmptyLockableAndLockedSlots) {
  // One horse and one extra unlocked slot give all four states in a row: slot 0 holds the horse,
  // slot 1 is open and empty, slot 2 is the next to unlock, and slot 3 waits for slot 2.
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}})}, 1);
  Open();
  EXPECT_EQ(CameraInView(), 0);
  // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
  // separator of macro arguments.
  EXPECT_EQ(SlotShows(), (Shows{"stableHorseDescription", "selectStableHorseButton"}));
  EXPECT_EQ(Text("stableHorseName"), "Ada Brook");
  EXPECT_TRUE(Shown(Indexed("stableHorses", 0)));
  EXPECT_FALSE(Shown(Indexed("stableHorses", 1)));

  Click("stableNextHorseButton");
  EXPECT_EQ(CameraInView(), 1);
  EXPECT_TRUE(Shown("stablePrevHorseButton"));
  EXPECT_EQ(SlotShows(), Shows{"stableEmptyBox"});
  EXPECT_EQ(Text("stableHorseName"), "Ada Brook") << "the card keeps the last horse";

  Click("stableNextHorseButton");
  EXPECT_EQ(SlotShows(), Shows{"unlockSlotUI"});
  EXPECT_EQ(Text("slotPriceText"), std::to_string(stable->stableSlotPrices[2]));

  Click("stableNextHorseButton");
  EXPECT_EQ(SlotShows(), Shows{"unlockPrevSlotUI"});

  while (Shown("stableNextHorseButton")) Click("stableNextHorseButton");
  // Pressing on until the next button disappears must end on the last slot, whose index is one
  // below the slot count.
  EXPECT_EQ(CameraInView(), stable->maxStableSlots - 1);

  while (Shown("stablePrevHorseButton")) Click("stablePrevHorseButton");
  EXPECT_EQ(CameraInView(), 0);
  EXPECT_TRUE(Shown("stableNextHorseButton"));
}

TEST_F(StableViewTest, ReturningWithALockedSlotInViewShowsTheLockPanelsOfSlotZero) {
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}})});
  Open();
  // Only slot 0 is open, so slot 1 could be unlocked next, while slot 3 in view lies behind the
  // locked slot 2.
  for (int i = 0; i < 3; ++i) Click("stableNextHorseButton");
  EXPECT_EQ(SlotShows(), Shows{"unlockPrevSlotUI"});

  Click("horseMarketButton");
  Click("backButton");

  EXPECT_EQ(CameraInView(), 3);
  EXPECT_EQ(SlotShows(), Shows{"stableEmptyBox"});
}

TEST_F(StableViewTest, ANursingMareStandsWithHerFoalAndCannotBeOpened) {
  auto mare = HorseRecord("Bea Dunn", {.skills = {4, 3, 6, 3, 5}});
  mare.isNursing = true;
  OwnHorses({mare});
  Open();

  // The mare's usual model is hidden, and the select button is absent from the list below, so
  // there is no way into her upgrade view.
  EXPECT_FALSE(Shown(Indexed("stableHorses", 0)));
  EXPECT_EQ(SlotShows(), Shows{"isFoalingBox"});
}

TEST_F(StableViewTest, SlotsShowTheirHorsesInStableListOrder) {
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}}),
             HorseRecord("Cole Vale", {.isMale = true, .level = 3, .skills = {7, 2, 2, 2, 2}})});
  Open();
  EXPECT_TRUE(Shown(Indexed("stableHorses", 1)));

  Click("stableNextHorseButton");
  EXPECT_EQ(Text("stableHorseName"), "Cole Vale");
  EXPECT_EQ(Text("stableHorseGenderText"), "Male");
  EXPECT_EQ(Text("stableHorseClassText"), "Class D");
  // The stored level counts from 0 and the label from 1, so level 3 reads as 4.
  EXPECT_EQ(Text("stableHorseLevelText"), "Level : 4");
  EXPECT_EQ(SliderValue("speedStableStat"), 7);
}

// A horse file lost behind the game's back leaves the occupied-slot counter above the list.
TEST_F(StableViewTest, ACounterAboveTheListNeverReadsPastIt) {
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}}),
             HorseRecord("Cole Vale", {.skills = {7, 2, 2, 2, 2}})});
  // Deleted before the scene loads: the counter still says 2 while the list gets one horse, so
  // slot 1 is occupied by the counter but has no entry to read.
  std::filesystem::remove(roster::HorseFile(folder.Path(), 2));
  Open();
  EXPECT_TRUE(log.Contains("Horse2.txt file does not exist", engine::LogLevel::Error));

  Click("stableNextHorseButton");
  // The card keeps the last horse it was filled with, and the slot counts as empty.
  EXPECT_EQ(Text("stableHorseName"), "Ada Brook");
  EXPECT_EQ(SlotShows(), Shows{"stableEmptyBox"});
}

TEST_F(StableViewTest, MoreHorsesThanSlotsFillEverySlotAndNoMore) {
  std::vector<roster::HorseData> horses;
  // Seven horses are meant to exceed the slots the scene has; the log check below fails if the
  // content ever offers room for them all.
  for (int i = 0; i < 7; ++i)
    horses.push_back(HorseRecord("Horse " + std::to_string(i), {.skills = {1, 1, 1, 1, 1}}));
  OwnHorses(horses);
  Open();

  EXPECT_TRUE(log.ContainsFragment("horses beyond the last slot are not shown"));
  for (size_t i = 0; i < stable->stableHorses.size(); ++i)
    EXPECT_TRUE(Shown(Indexed("stableHorses", i)));
}

struct TutorialCase {
  // Flags set to 1 before the scene opens; the others keep their fresh state.
  std::vector<progress::PrefKey> done;
  // The hints expected, in the order in which the test looks them up.
  std::vector<std::string> panels;
};

class StableTutorialTest : public StableViewTest,
                           public ::testing::WithParamInterface<TutorialCase> {};

// The hints fall into two groups: slot and first horse, then the steps from the first upgrade on.
// Each group shows at most its earliest step not yet done, so up to two hints can be visible
// together.
TEST_P(StableTutorialTest, ShowsTheFirstOpenStepOfEachGroup) {
  for (const auto& flag : GetParam().done) SetPref(flag, 1);
  Open();
  std::vector<std::string> shown;
  for (const char* panel :
       {"firstSlotUnlock", "firstHorsePurchase", "firstUpgradeTut", "secondRaceTut", "breedingTut",
        "unlockStableSlot2Tut", "matureFoalTut", "thirdRaceTut"})
    if (Shown(panel)) shown.emplace_back(panel);
  EXPECT_EQ(shown, GetParam().panels);
}

using namespace progress;
// With these two done the first group is silent, so the rows built on them show the second group
// alone.
const std::vector<PrefKey> kBeforeRacing{kFirstSlotUnlock, kFirstHorsePurchase};
// Takes both lists by value, so extending one leaves the shared constant as it was.
std::vector<PrefKey> Plus(std::vector<PrefKey> done, std::vector<PrefKey> more) {
  done.insert(done.end(), more.begin(), more.end());
  return done;
}

// The first rows finish one more step each time and expect the hint to move on by one, until none
// is left. The last three break the order: with the second race done but no upgrade, for instance,
// the upgrade hint still comes first.
INSTANTIATE_TEST_SUITE_P(
    Steps, StableTutorialTest,
    ::testing::Values(
        TutorialCase{{}, {"firstSlotUnlock"}},
        TutorialCase{{kFirstSlotUnlock}, {"firstHorsePurchase"}}, TutorialCase{kBeforeRacing, {}},
        TutorialCase{Plus(kBeforeRacing, {kFirstPlay}), {"firstUpgradeTut"}},
        TutorialCase{Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded}), {"secondRaceTut"}},
        TutorialCase{Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded, kSecondRaceComplete}),
                     {"breedingTut"}},
        TutorialCase{
            Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded, kSecondRaceComplete, kFirstBreeding}),
            {"unlockStableSlot2Tut"}},
        TutorialCase{Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded, kSecondRaceComplete,
                                          kFirstBreeding, kUnlockStableSlot2}),
                     {"matureFoalTut"}},
        TutorialCase{Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded, kSecondRaceComplete,
                                          kFirstBreeding, kUnlockStableSlot2, kFirstFoalMature}),
                     {"thirdRaceTut"}},
        TutorialCase{
            Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded, kSecondRaceComplete, kFirstBreeding,
                                 kUnlockStableSlot2, kFirstFoalMature, kThirdRaceComplete}),
            {}},
        // Later steps are only hinted once the first race was run; one of each group can show.
        TutorialCase{{kHorseUpGraded}, {"firstSlotUnlock"}},
        TutorialCase{{kFirstPlay}, {"firstSlotUnlock", "firstUpgradeTut"}},
        TutorialCase{Plus(kBeforeRacing, {kFirstPlay, kSecondRaceComplete}), {"firstUpgradeTut"}}));

TEST_F(StableViewTest, TheTestingButtonAddsFiveThousandCoins) {
  SetPref(kCash, 120);
  Open();
  EXPECT_EQ(Text("coinsText"), "120");
  Click("addCashTesting");
  EXPECT_EQ(Pref(kCash), 5120);
  EXPECT_EQ(Text("coinsText"), "5120");
}

struct ExitCase {
  const char* button;
  const char* scene;
};

class StableExitTest : public StableViewTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(StableExitTest, LeavesBehindTheOverlayAfterTwoSecondsOfGameTime) {
  Open();
  Click(GetParam().button);
  EXPECT_TRUE(Shown("loading"));
  // The two waits close in on the two-second delay: after 1.9 seconds the stable is still active,
  // and after 2.1 the next scene must be.
  Seconds(1.9);
  EXPECT_EQ(world.ActiveScene()->name(), "HorseStable");
  EXPECT_TRUE(Shown("loading")) << "the overlay stays while the scene switches";
  Seconds(0.2);
  EXPECT_EQ(world.ActiveScene()->name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Exits, StableExitTest,
                         ::testing::Values(ExitCase{"backButton", "MainMenu"},
                                           ExitCase{"startRaceButton", "ModeSelection"}));

TEST_F(StableViewTest, TheUpgradeTutorialCanBeEndedByASceneControl) {
  Open();
  // Called directly instead of through a button, as a control wired up in the scene would do it.
  stable->HorseUpgradeTutComplete();
  EXPECT_EQ(Pref(kHorseUpGraded), 1);
}

// "Go and race again!" shows where a race button is, and not over the pens that have none.
TEST_F(StableViewTest, AHintShowsOnlyInTheViewsWhereItsStepCanBeTaken) {
  OwnHorses({HorseRecord("Pepper", {.skills = {3, 3, 3, 3, 3}})});
  // The first race and the upgrade are done, which makes the second race the open step.
  for (const PrefKey& flag : Plus(kBeforeRacing, {kFirstPlay, kHorseUpGraded})) SetPref(flag, 1);
  Open();
  EXPECT_TRUE(Shown("secondRaceTut"));
  // Each row is a button that opens a view and whether the hint may show there; the loop returns
  // to the stable after each, so the rows do not depend on one another.
  const std::pair<const char*, bool> views[] = {{"breedHorseButton", false},
                                                {"foalPenButton", false},
                                                {"horseMarketButton", false},
                                                {"selectStableHorseButton", true}};
  for (const auto& [button, shown] : views) {
    ClickAndSettle(button);
    EXPECT_EQ(Shown("secondRaceTut"), shown) << button;
    ClickAndSettle("backButton");
    EXPECT_TRUE(Shown("secondRaceTut")) << "back from " << button;
  }
}

// Once a hint's step is done, the hint of the step after it takes its place.
TEST_F(StableViewTest, ADoneStepHandsOverToTheNextStepsHint) {
  Open();
  ASSERT_TRUE(Shown("firstSlotUnlock"));
  // A fresh install has no coins, but slot 0 is free, so this press completes the step.
  Click("unlockSlotButton");
  // A single frame must be enough for one hint to close and the next to open.
  Frames(1);
  EXPECT_FALSE(Shown("firstSlotUnlock"));
  EXPECT_TRUE(Shown("firstHorsePurchase"));
}

TEST_F(StableViewTest, HintsCloseWithTheirOwnControl) {
  Open();
  // The slot stays locked here, so the hint has to go because of its close button and not because
  // its step was done.
  Click("firstSlotUnlockClose");
  EXPECT_FALSE(Shown("firstSlotUnlock"));
}

}  // namespace
}  // namespace furlong::stable
