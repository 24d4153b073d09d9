/*
 * Checks which tutorial pointer the main menu and the mode selection show for a given set of saved
 * flags. Each table row lists the finished steps, the odd values to store and the pointer expected
 * on either screen. The test writes the flags first, since the screens are judged right after they
 * open, then visits both screens and turns the visible objects back into a Shows value. A screen
 * may show one pointer at most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/pref_keys.h"
#include "game/progress/tutorial_chain.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

using namespace progress;

enum class Shows { None, Play, Stable, Upgrade };

// One state of the tutorial flags and the pointer each screen shows for it. Rows in chain order
// follow the player through the tutorial; the others check that each screen takes the first
// open step of its own list and that only the value 1 counts as done.
struct PointerRow {
  std::string name;
  std::vector<PrefKey> done;
  Shows mainMenu;
  Shows modeSelection;
  // Written after the finished steps, so a row can store a value such as 2 in a step it leaves
  // open.
  std::vector<std::pair<PrefKey, int32_t>> oddValues = {};
};

void PrintTo(const PointerRow& row, std::ostream* out) {
  *out << row.name;
}

// Returns the first steps of the chain as finished; steps must not exceed the chain's length of
// nine. ChainUpTo(2) holds the first slot and the first purchase, which leaves the first play as
// the next open step.
std::vector<PrefKey> ChainUpTo(size_t steps) {
  return {kTutorialChain.begin(), kTutorialChain.begin() + static_cast<std::ptrdiff_t>(steps)};
}

// Every step but one is finished, so the pointer a screen shows can come from that step alone. No
// pointer means that the step is not in the screen's list.
std::vector<PrefKey> ChainWithout(const PrefKey& open) {
  std::vector<PrefKey> done;
  for (const PrefKey& step : kTutorialChain)
    if (step != open) done.push_back(step);
  return done;
}

// With only the purchase open, the main menu points at the stable and the mode selection shows
// nothing, so the purchase is missing from the second list. That is why "NothingDone" gives Stable
// on one screen and Play on the other: the mode selection passes over the slot and the purchase
// and stops at the first play.
const std::vector<PointerRow> kRows{
    {"NothingDone", {}, Shows::Stable, Shows::Play},
    {"SlotUnlocked", ChainUpTo(1), Shows::Stable, Shows::Play},
    {"HorseBought", ChainUpTo(2), Shows::Play, Shows::Play},
    {"FirstRaceWon", ChainUpTo(3), Shows::Stable, Shows::Upgrade},
    {"HorseUpgraded", ChainUpTo(4), Shows::Play, Shows::Play},
    {"SecondRaceWon", ChainUpTo(5), Shows::Stable, Shows::Upgrade},
    {"FirstBreeding", ChainUpTo(6), Shows::Stable, Shows::Upgrade},
    {"SecondSlot", ChainUpTo(7), Shows::Stable, Shows::Upgrade},
    {"FoalMatured", ChainUpTo(8), Shows::Play, Shows::Play},
    {"EveryFlagSet", ChainUpTo(9), Shows::None, Shows::None},
    {"OnlyTheFirstSlotOpen", ChainWithout(kFirstSlotUnlock), Shows::None, Shows::None},
    {"OnlyThePurchaseOpen", ChainWithout(kFirstHorsePurchase), Shows::Stable, Shows::None},
    {"OnlyBreedingOpen", ChainWithout(kFirstBreeding), Shows::Stable, Shows::Upgrade},
    {"OnlyTheFoalOpen", ChainWithout(kFirstFoalMature), Shows::Stable, Shows::Upgrade},
    {"OnlyTheThirdRaceOpen", ChainWithout(kThirdRaceComplete), Shows::Play, Shows::Play},
    {"PurchaseHoldingTwo",
     ChainWithout(kFirstHorsePurchase),
     Shows::Stable,
     Shows::None,
     {{kFirstHorsePurchase, 2}}},
    {"FirstPlayHoldingTwo", ChainWithout(kFirstPlay), Shows::Play, Shows::Play, {{kFirstPlay, 2}}},
};

class TutorialPointers : public FrontendTest, public ::testing::WithParamInterface<PointerRow> {
 protected:
  void SetUpFlags() {
    // The welcome reward hides both pointers; it is over before these visits.
    SetFlag(world.prefs(), kGotWelcomeReward);
    for (const PrefKey& flag : GetParam().done) SetFlag(world.prefs(), flag);
    for (const auto& [flag, value] : GetParam().oddValues) Write(world.prefs(), flag, value);
  }

  // If both pointers are visible the check fails but the method goes on and returns Play, so the
  // row's own comparison still runs.
  Shows MainMenuShows() {
    EXPECT_FALSE(Shown("firstPlayTut") && Shown("goToStableTut")) << "at most one pointer";
    if (Shown("firstPlayTut")) return Shows::Play;
    if (Shown("goToStableTut")) return Shows::Stable;
    return Shows::None;
  }

  Shows ModeSelectionShows() {
    EXPECT_FALSE(Shown("firstPlayTut") && Shown("firstUpgradeTut")) << "at most one pointer";
    if (Shown("firstPlayTut")) return Shows::Play;
    if (Shown("firstUpgradeTut")) return Shows::Upgrade;
    return Shows::None;
  }
};

TEST_P(TutorialPointers, EachScreenShowsThePointerOfItsFirstOpenStep) {
  SetUpFlags();
  Open("MainMenu");
  EXPECT_EQ(MainMenuShows(), GetParam().mainMenu);
  Open("ModeSelection");
  EXPECT_EQ(ModeSelectionShows(), GetParam().modeSelection);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(FlagStates, TutorialPointers, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace furlong::frontend
