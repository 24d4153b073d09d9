/*
 * Drives the horse upgrade view through its buttons and checks labels, sliders, panels, the saved
 * horse and the coins. Horses, and coins where a test needs them, are stored before the stable
 * opens; its select button then leads to the view. A point is expected to cost 100 times the
 * current skill plus 100, so a skill of 10 costs 1100. Two table-driven tests cover the order of
 * refusals and the five skills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/progress/pref_keys.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "game/sound/sound_effects.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

using namespace progress;

// One horse in slot 0, opened in the upgrade view.
class UpgradeViewTest : public StableSceneTest {
 protected:
  // Coins and horse are stored before Open(), so the scene starts from them. The final ASSERT ends
  // only this helper, not the calling test.
  void OpenUpgradeView(roster::HorseData horse, int32_t cash) {
    SetPref(kCash, cash);
    OwnHorses({std::move(horse)});
    Open();
    ClickAndSettle("selectStableHorseButton");
    ASSERT_TRUE(Shown("upgradeUIParent"));
  }
  // The horse in slot 0 is read from save file 1. Reading the file, not the labels, shows that a
  // change was really stored.
  roster::HorseData SavedHorse() const {
    roster::HorseData saved;
    EXPECT_TRUE(roster::ReadSaveFile(roster::HorseFile(folder.Path(), 1), saved));
    return saved;
  }
  // Includes the confirm panel although it refuses nothing, so comparing the result with a
  // one-entry vector proves that the other three panels are hidden. Names come back in the order
  // of the list below.
  std::vector<std::string> RefusalsShown() const {
    std::vector<std::string> shown;
    for (const char* panel :
         {"maxLevelReachedPanel", "statMaxedOutPanel", "lowCashPanel", "upgradeConfirmPanel"})
      if (Shown(panel)) shown.emplace_back(panel);
    return shown;
  }
};

// Skills are given as speed, acceleration, stamina, sprint and jump, so 10, 5, 8, 7, 3 give 1100,
// 600, 900, 800 and 400. The record's level 0 is shown as 1.
TEST_F(UpgradeViewTest, ShowsTheHorseOutdoorsWithItsCostsAndSellingPrice) {
  OpenUpgradeView(HorseRecord("Ada Brook", {.skills = {10, 5, 8, 7, 3}}), 0);

  EXPECT_TRUE(Shown("horseUpgradeCamera"));
  EXPECT_TRUE(Shown("outDoorsUpgradeHorse"));
  EXPECT_FALSE(Shown("stableUIParent"));
  EXPECT_TRUE(Sent("In Horse Upgrade"));
  EXPECT_EQ(Text("upgradeHorseNameText"), "Ada Brook");
  EXPECT_EQ(Text("upgradeHorseGenderText"), "Female");
  EXPECT_EQ(Text("upgradeHorseClassText"), "Class D");
  EXPECT_EQ(Text("upgradeHorseLevelText"), "Level : 1");
  EXPECT_EQ(SliderValue("speedUpgradeStat"), 10);
  EXPECT_EQ(SliderValue("jumpUpgradeStat"), 3);
  EXPECT_EQ(Text("upgradeSpeedPriceText"), "1100");
  EXPECT_EQ(Text("upgradeAccelerationPriceText"), "600");
  EXPECT_EQ(Text("upgradeStaminaPriceText"), "900");
  EXPECT_EQ(Text("upgradeSprintText"), "800");
  EXPECT_EQ(Text("upgradeJumpText"), "400");
  EXPECT_EQ(Text("upgradeHorseSellPriceText"), "1900");
  EXPECT_EQ(Text("upgradeHorseSellConfirmText"), "Sell horse for");
  EXPECT_EQ(Text("upgradeHorseSaleConfirmPriceText"), "1900");
}

TEST_F(UpgradeViewTest, TenUpgradesReachTheTopLevelAndAnEleventhIsRefused) {
  OpenUpgradeView(HorseRecord("Ada Brook", {.skills = {1, 1, 1, 1, 1}}), 100000);
  const char* const buttons[] = {"upgradeSpeedButton", "upgradeAccelerationButton",
                                 "upgradeStaminaButton", "upgradeSprintButton",
                                 "upgradeJumpButton"};
  for (int upgrade = 1; upgrade <= 10; ++upgrade) {
    // The index runs 1, 2, 3, 4, 0 and repeats, so each skill is raised twice, from 1 to 3. That
    // costs 200 + 300 per skill, 2500 in all, so the coins cannot run out before the level cap.
    Click(buttons[upgrade % 5]);
    ASSERT_TRUE(Shown("upgradeConfirmPanel")) << "upgrade " << upgrade;
    Click("confirmUpgradeButton");
    EXPECT_FALSE(Shown("upgradeConfirmPanel"));
    EXPECT_EQ(Text("upgradeHorseLevelText"),
              upgrade < 10 ? "Level : " + std::to_string(upgrade + 1) : "Level : Max");
  }
  EXPECT_EQ(SavedHorse().level, 10);
  const int32_t cash = Pref(kCash);

  // Closing the panel each time keeps one button's refusal from passing as the next one's.
  for (const char* button : buttons) {
    Click(button);
    EXPECT_EQ(RefusalsShown(), std::vector<std::string>{"maxLevelReachedPanel"});
    Click("maxLevelReachedPanelClose");
  }
  EXPECT_EQ(Pref(kCash), cash);
}

// The stable keeps no sound player of its own; the first scene leaves one for every scene.
TEST_F(UpgradeViewTest, AnUpgradeAndARefusalAreHeard) {
  world.CreateObject("SoundEffects").AddComponent<sound::SoundEffects>();
  // The first speed point costs 200 and leaves 50 of the 250 coins; the second would cost 300 and
  // is refused.
  OpenUpgradeView(HorseRecord("Ada Brook", {.skills = {1, 1, 1, 1, 1}}), 250);
  const auto played = [&](sound::SoundEffect effect) {
    const auto& clips = world.playedClips().clips();
    return std::count(clips.begin(), clips.end(), std::string(sound::ClipOf(effect)));
  };
  Click("upgradeSpeedButton");
  Click("confirmUpgradeButton");
  EXPECT_EQ(played(sound::SoundEffect::Upgrade), 1);
  EXPECT_EQ(played(sound::SoundEffect::PurchaseRefused), 0);
  Frames(1);
  Click("upgradeSpeedButton");
  EXPECT_EQ(RefusalsShown(), std::vector<std::string>{"lowCashPanel"});
  EXPECT_EQ(played(sound::SoundEffect::PurchaseRefused), 1);
}

struct RefusalCase {
  const char* name;
  int32_t level;
  int32_t horseClass;
  float speed;
  // Coins held are the cost minus this: 0 gives exactly the price, 1 leaves the player one coin
  // short.
  int32_t cashBelowCost;
  const char* shown;
};

class UpgradeRefusalTest : public UpgradeViewTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

// The level cap is tested first, then the skill cap, then the coins.
TEST_P(UpgradeRefusalTest, OnlyTheFirstFailingTestShowsItsPanel) {
  const RefusalCase& c = GetParam();
  auto horse = HorseRecord("Ada Brook", {.level = c.level, .skills = {c.speed, 1, 1, 1, 1}});
  horse.horseClass = c.horseClass;
  const int32_t cost = static_cast<int32_t>(c.speed) * 100 + 100;
  OpenUpgradeView(horse, cost - c.cashBelowCost);

  Click("upgradeSpeedButton");

  EXPECT_EQ(RefusalsShown(), std::vector<std::string>{c.shown});
  EXPECT_TRUE(Sent("Speed Up clicked")) << "the request is logged whatever the outcome";
}

// The first and third rows fail more than one test at once, which is what shows the order. At
// speed 12 the 1300 coins equal the price and are enough. The names become test name suffixes, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Order, UpgradeRefusalTest,
    ::testing::Values(
        RefusalCase{"LevelCapBeforeSkillCapAndCoins", 10, 0, 50, 1, "maxLevelReachedPanel"},
        RefusalCase{"UnknownClassCountsAsCapped", 0, 4, 10, 0, "maxLevelReachedPanel"},
        RefusalCase{"SkillCapBeforeCoins", 9, 3, 50, 1, "statMaxedOutPanel"},
        RefusalCase{"TooFewCoins", 0, 0, 49, 1, "lowCashPanel"},
        RefusalCase{"CashEqualToTheCostAllows", 9, 0, 12, 0, "upgradeConfirmPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SkillCase {
  const char* button;
  const char* slider;
  const char* wording;
  const char* success;
  bool marksTutorial;
};

class UpgradeSkillTest : public UpgradeViewTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(UpgradeSkillTest, AConfirmedUpgradeAddsAPointAndALevelAndChargesTheCostShown) {
  const SkillCase& c = GetParam();
  OpenUpgradeView(HorseRecord("Ada Brook", {.level = 2, .skills = {10, 5, 8, 7, 3}}), 5000);
  // Taken from the slider, so one test body serves every skill: 10 for speed gives a cost of 1100
  // and leaves 3900 of the 5000 coins.
  const float before = SliderValue(c.slider);
  const int32_t cost = static_cast<int32_t>(before) * 100 + 100;

  Click(c.button);
  EXPECT_EQ(Text("upgradeHorseConfirmText"), c.wording);
  EXPECT_EQ(Text("upgradeHorseConfirmPriceText"), std::to_string(cost));
  Click("confirmUpgradeButton");

  EXPECT_EQ(SliderValue(c.slider), before + 1);
  EXPECT_EQ(Text("upgradeHorseLevelText"), "Level : 4");
  EXPECT_EQ(Pref(kCash), 5000 - cost);
  EXPECT_EQ(Text("coinsText"), std::to_string(5000 - cost));
  EXPECT_EQ(Text("upgradeHorseSellPriceText"), "1950") << "selling price grows by 50";
  EXPECT_TRUE(Sent(c.success));
  EXPECT_EQ(world.prefs().HasKey(kHorseUpGraded.name), c.marksTutorial);
  const roster::HorseData saved = SavedHorse();
  EXPECT_EQ(saved.level, 3);
  // The sum goes from 33 to 34, so together with the slider check it would expose a point added to
  // a second skill as well.
  float total = 0;
  for (const auto skill : roster::kSkills) total += saved.*skill;
  EXPECT_EQ(total, 10 + 5 + 8 + 7 + 3 + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, UpgradeSkillTest,
    ::testing::Values(SkillCase{"upgradeSpeedButton", "speedUpgradeStat", "Upgrade Speed For",
                                "Speed Up Success", true},
                      SkillCase{"upgradeAccelerationButton", "accelerationUpgradeStat",
                                "Upgrade Acceleration For", "Accel Up Success", false},
                      SkillCase{"upgradeStaminaButton", "staminaUpgradeStat", "Upgrade Stamina For",
                                "Stamina Up Success", false},
                      SkillCase{"upgradeSprintButton", "sprintUpgradeStat", "Upgrade Sprint For",
                                "Sprint Up Success", false},
                      SkillCase{"upgradeJumpButton", "jumpUpgradeStat", "Upgrade Jump For",
                                "Jump Up Success", false}),
    [](const auto& info) { return std::string(info.param.button); });

// The speed request is dropped unconfirmed. Were its binding still on the confirm button, speed
// would rise to 11 and the coins would fall by more than the 400 that jump at 3 costs.
TEST_F(UpgradeViewTest, EachRequestBindsTheConfirmButtonToItsOwnSkill) {
  OpenUpgradeView(HorseRecord("Ada Brook", {.skills = {10, 5, 8, 7, 3}}), 5000);
  Click("upgradeSpeedButton");
  Click("upgradeConfirmPanelClose");
  EXPECT_FALSE(Shown("upgradeConfirmPanel"));
  EXPECT_EQ(Pref(kCash), 5000) << "closing the panel buys nothing";

  Click("upgradeJumpButton");
  Click("confirmUpgradeButton");

  EXPECT_EQ(SliderValue("jumpUpgradeStat"), 4);
  EXPECT_EQ(SliderValue("speedUpgradeStat"), 10);
  EXPECT_EQ(Pref(kCash), 5000 - 400);
}

// Needs two horses, so it opens the stable itself. The second horse sits in slot 1; falling back
// to slot 0 would show the first horse's name and fail.
TEST_F(UpgradeViewTest, BackReturnsToTheSameSlot) {
  OwnHorses({HorseRecord("Ada Brook", {.skills = {4, 3, 6, 3, 5}}),
             HorseRecord("Cole Vale", {.skills = {7, 2, 2, 2, 2}})});
  Open();
  Click("stableNextHorseButton");
  ClickAndSettle("selectStableHorseButton");
  EXPECT_EQ(Text("upgradeHorseNameText"), "Cole Vale");
  ClickAndSettle("backButton");
  EXPECT_TRUE(Shown("stableUIParent"));
  EXPECT_TRUE(Shown(Indexed("stableHorseCameras", 1)));
  EXPECT_EQ(Text("stableHorseName"), "Cole Vale");
}

}  // namespace
}  // namespace furlong::stable
