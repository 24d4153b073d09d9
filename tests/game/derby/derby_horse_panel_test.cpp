/*
 * Plays the derby screen's horse panel as a user would, from choosing a race to handing horse and
 * race to the gameplay scene. The order matters: horses and race results are stored first, then
 * the screen is visited, then buttons are clicked by name and the texts, panels, prefs and sent
 * events are read. Where a test must see the loading overlay or a refused click it uses TryClick,
 * which returns the outcome, and then moves time on itself. The last group covers a stable with no
 * horse that can race.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render.h"
#include "game/content_path.h"
#include "game/derby/derby_content.h"
#include "game/derby/derby_stars.h"
#include "game/progress/pref_keys.h"
#include "game/roster/roster_content.h"
#include "tests/game/derby/derby_scene_fixture.h"

namespace furlong::derby {
namespace {

using testing_support::HorseRecord;

class DerbyHorsePanelTest : public DerbySceneTest {
 protected:
  // Visits the derby and opens the horse panel for the first race of the first tier.
  void OpenHorsePanel() {
    Visit();
    Click("raceButtons[0]");
    Click("playButton");
  }
  // Lists previous before next, so tests can compare the whole vector.
  std::vector<std::string> PagingShown() const {
    std::vector<std::string> shown;
    for (const char* name : {"prevHorseButton", "nextHorseButton"})
      if (Shown(name)) shown.emplace_back(name);
    return shown;
  }
  const std::string& BodyTexture() const {
    // The model needs a Body child with a renderer and a material; the coat shows as the name in
    // the main texture slot.
    return Object("horseMaterial")
        .FindChild("Body")
        ->GetComponent<engine::Renderer>()
        ->material()
        ->GetTexture(engine::kMainTexSlot);
  }
};

using Names = std::vector<std::string>;

TEST_F(DerbyHorsePanelTest, OneHorseShowsNoPagingAndTwoShowOnlyNextAtFirst) {
  Own({HorseRecord("Solo Star")});
  OpenHorsePanel();
  EXPECT_TRUE(Shown("horseSelectionUI"));
  EXPECT_FALSE(Shown("raceSelectionUI"));
  EXPECT_EQ(PagingShown(), Names{});

  // Own adds to the stable, so the second visit finds two horses.
  Own({HorseRecord("Second Wind")});
  OpenHorsePanel();
  EXPECT_EQ(PagingShown(), Names{"nextHorseButton"});
}

TEST_F(DerbyHorsePanelTest, HorsePagingStopsAtBothEndsOfTheStable) {
  Own({HorseRecord("Ash"), HorseRecord("Birch"), HorseRecord("Cedar")});
  OpenHorsePanel();
  EXPECT_EQ(TextOf("selectionHorseNameText"), "Ash");
  Click("nextHorseButton");
  EXPECT_EQ(TextOf("selectionHorseNameText"), "Birch");
  // Of three horses only the middle one has a neighbour on both sides.
  EXPECT_EQ(PagingShown(), (Names{"prevHorseButton", "nextHorseButton"}));
  Click("nextHorseButton");
  EXPECT_EQ(TextOf("selectionHorseNameText"), "Cedar");
  EXPECT_EQ(PagingShown(), Names{"prevHorseButton"});
  Click("prevHorseButton");
  Click("prevHorseButton");
  EXPECT_EQ(TextOf("selectionHorseNameText"), "Ash");
  EXPECT_EQ(PagingShown(), Names{"nextHorseButton"});
}

TEST_F(DerbyHorsePanelTest, TheCardShowsTheHorseAndDressesItsModel) {
  const auto coats = roster::LoadCoats(ContentFolder());
  // Fatal, as coats[2] is read below.
  ASSERT_GE(coats.size(), 3u);
  // Levels count from 0, so 2 reads as 3, while 10 shows as Max. Class 1 is C, and the skills
  // follow the order of the slider table below.
  Own({HorseRecord("Swift Comet", {.horseClass = 1,
                                   .isMale = true,
                                   .level = 2,
                                   .texture1 = 2,
                                   .skills = {31, 22, 40, 18, 12}}),
       HorseRecord("Old Timer", {.horseClass = 7, .level = 10, .texture1 = 1})});
  OpenHorsePanel();

  EXPECT_EQ(TextOf("selectionHorseNameText"), "Swift Comet");
  EXPECT_EQ(TextOf("selectionHorseClassText"), "Class : C");
  EXPECT_EQ(TextOf("selectionHorseLevelText"), "Level : 3");
  EXPECT_EQ(TextOf("selectionHorseGenderText"), "Male");
  const std::pair<const char*, float> sliders[] = {{"maxSpeedSlider", 31},
                                                   {"accelerationSlider", 22},
                                                   {"staminaSlider", 40},
                                                   {"sprintSlider", 18},
                                                   {"jumpSlider", 12}};
  for (const auto& [name, value] : sliders) {
    const auto& slider = Part<engine::Slider>(name);
    EXPECT_FLOAT_EQ(slider.value(), value) << name;
    EXPECT_FLOAT_EQ(slider.minValue, 0) << name;
    EXPECT_FLOAT_EQ(slider.maxValue, 50) << name;
    // A read-only bar with its value at the end of its fill.
    EXPECT_FALSE(slider.interactable) << name;
    Frames(1);
    const std::string valueName = std::string(name) + "Value";
    EXPECT_EQ(TextOf(valueName), std::to_string(static_cast<int>(value))) << name;
    // 31 on a bar from 0 to 50 puts the label's left anchor at 31 / 50 = 0.62.
    EXPECT_FLOAT_EQ(Part<engine::UiRect>(valueName).layout.anchorMin.x, slider.FillShare());
  }
  EXPECT_EQ(BodyTexture(), coats[2].name);
  EXPECT_TRUE(Shown("horseMaterial"));

  // A class outside D to A leaves the class label as it was.
  Click("nextHorseButton");
  EXPECT_EQ(TextOf("selectionHorseNameText"), "Old Timer");
  EXPECT_EQ(TextOf("selectionHorseClassText"), "Class : C");
  EXPECT_EQ(TextOf("selectionHorseLevelText"), "Level : Max");
  // The record does not set isMale, and the card then reads Female.
  EXPECT_EQ(TextOf("selectionHorseGenderText"), "Female");
  EXPECT_EQ(BodyTexture(), coats[1].name);
}

TEST_F(DerbyHorsePanelTest, OpeningThePanelReportsTheChosenRace) {
  Own({HorseRecord("Ash")});
  OpenHorsePanel();
  // Tier and race count from 0 in the event name.
  EXPECT_TRUE(Sent("Derby_T0_R0_Selected"));
}

TEST_F(DerbyHorsePanelTest, StartingWithTheThirdHorseHandsItsStablePlaceToTheRace) {
  Own({HorseRecord("Ash"), HorseRecord("Birch"), HorseRecord("Cedar")});
  const auto tiers = LoadDerbyTiers(ContentFolder());
  // A win in the first race, stored before the visit, opens the second one.
  RecordFinish(world.prefs(), tiers[0], tiers[0].races[0], 1);
  Visit();
  Click("raceButtons[1]");
  Click("playButton");
  Click("nextHorseButton");
  Click("nextHorseButton");
  ASSERT_EQ(TextOf("selectionHorseNameText"), "Cedar");
  // TryClick returns while the loading overlay is still up, so the change of scene can be timed
  // below.
  ASSERT_EQ(TryClick("playButton"), engine::ClickOutcome::Clicked);

  // Cedar is third in the stable, so its place is 2, counting from 0.
  EXPECT_EQ(Pref(progress::kSelectedHorseForRace.name), 2);
  EXPECT_EQ(Pref(progress::kCurrenTier.name), 0);
  EXPECT_EQ(Pref(progress::kCurrentRace.name), 1);
  // The tier is stored under the key that kCurrenTier names; this other spelling must stay unused.
  EXPECT_FALSE(world.prefs().HasKey("currentTier"));
  EXPECT_TRUE(Sent("Derby_T0_R1_Started"));
  EXPECT_TRUE(Shown("loading"));
  // The scene changes about 2 seconds after the click: not yet at 1.9, done by 2.1.
  Seconds(1.9);
  EXPECT_EQ(world.ActiveScene()->name(), furlong::scene::kDerby);
  Seconds(0.2);
  EXPECT_EQ(world.ActiveScene()->name(), furlong::scene::kGameplay);
}

TEST_F(DerbyHorsePanelTest, BackOnTheHorsePanelKeepsTheRaceSoPlayOpensItAgain) {
  Own({HorseRecord("Ash"), HorseRecord("Birch")});
  OpenHorsePanel();
  // Moves on to Birch, so that Ash on reopening proves the panel starts over and does not remember
  // the horse.
  Click("nextHorseButton");
  Click("backButton");
  EXPECT_EQ(world.ActiveScene()->name(), furlong::scene::kDerby);
  EXPECT_TRUE(Shown("raceSelectionUI"));
  EXPECT_FALSE(Shown("horseSelectionUI"));
  EXPECT_TRUE(Shown("raceButtonHighlight[0]"));
  EXPECT_TRUE(Shown("playButton"));

  // Play leads to the horses again, starting from the first, and back leaves the screen.
  Click("playButton");
  EXPECT_TRUE(Shown("horseSelectionUI"));
  EXPECT_EQ(TextOf("selectionHorseNameText"), "Ash");
  Click("backButton");
  Click("backButton");
  Seconds(2);
  EXPECT_EQ(world.ActiveScene()->name(), furlong::scene::kModeSelection);
}

TEST_F(DerbyHorsePanelTest, APanelChangeHidesItsOverlayBySelf) {
  Own({HorseRecord("Ash")});
  Visit();
  Click("raceButtons[0]");
  ASSERT_EQ(TryClick("playButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("loading"));
  // The overlay lies over the button and takes the pointer, so a second tap cannot start the
  // change twice.
  EXPECT_EQ(TryClick("playButton"), engine::ClickOutcome::Covered);
  Seconds(kSettle);
  EXPECT_FALSE(Shown("loading"));
}

// With no horse that can race, the horse panel stays shut and the no-horse panel leads to the
// stable.
class DerbyNoHorseTest : public DerbyHorsePanelTest {
 protected:
  void ExpectTheNoHorsePanel() {
    OpenHorsePanel();
    EXPECT_TRUE(Shown("NoHorseOwnedPanel"));
    EXPECT_FALSE(Shown("horseSelectionUI"));
    EXPECT_TRUE(Shown("raceSelectionUI"));
    // The race is reported as selected when the horse panel opens, so here nothing is sent.
    EXPECT_FALSE(Sent("Derby_T0_R0_Selected"));
    Click("noHorsesOwnedButton");
    EXPECT_EQ(world.ActiveScene()->name(), furlong::scene::kHorseStable);
  }
};

TEST_F(DerbyNoHorseTest, NoOwnedHorse) {
  ExpectTheNoHorsePanel();
}

// Foals and pasture horses count as owned, yet leave the stable list empty.
TEST_F(DerbyNoHorseTest, OwnedHorsesOfWhichNoneStandsInTheStable) {
  // One horse fails on age and the other on place, so a plain count of owned horses would not be
  // enough to pass.
  Own({HorseRecord("Little Dot", {.isAdult = false}),
       HorseRecord("Out To Grass", {.isInPasture = true})});
  ExpectTheNoHorsePanel();
}

// Its close control leaves the player on the ladder, where the chosen race still stands.
TEST_F(DerbyNoHorseTest, ClosingThePanelReturnsToTheLadder) {
  // No horse is owned here, so Play brings up the no-horse panel.
  OpenHorsePanel();
  ASSERT_TRUE(Shown("NoHorseOwnedPanel"));
  Click("NoHorseOwnedPanelClose");
  EXPECT_FALSE(Shown("NoHorseOwnedPanel"));
  EXPECT_TRUE(Shown("raceSelectionUI"));
  EXPECT_TRUE(Shown("playButton"));
  EXPECT_EQ(world.ActiveScene()->name(), scene::kDerby);
  // Clicked and not Covered shows that the closed panel no longer blocks the screen.
  EXPECT_EQ(TryClick("stableButton"), engine::ClickOutcome::Clicked);
}

}  // namespace
}  // namespace furlong::derby
