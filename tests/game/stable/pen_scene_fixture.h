#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horse_dressing.h"
#include "game/roster/horse_material_changes.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {

using Shows = std::vector<std::string>;

// The pens' two kinds of parent, level 6 with their skill totals of 26.
inline roster::HorseData Stallion(std::string name, int32_t coat = 0) {
  return HorseRecord(std::move(name),
                     {.isMale = true, .level = 6, .texture1 = coat, .skills = {6, 5, 6, 4, 5}});
}

inline roster::HorseData Mare(std::string name, int32_t coat = 0) {
  return HorseRecord(std::move(name), {.level = 6, .texture1 = coat, .skills = {5, 6, 4, 5, 6}});
}

// A foal as a breeding left it, nursed by the adult at `mother` in the stable's adult list.
struct FoalOf {
  std::string name;
  int32_t price;
  size_t mother;
  int32_t coat = 0;
};

// The stable scene with owned foals and their nursing mothers, seen through the breeding and
// foal pens.
class PenSceneTest : public StableSceneTest {
 protected:
  // The adults first, then the foals, as earlier visits left them. Every adult holds an
  // unlocked stall and `freeSlots` more stand open; foals hold none. The first tutorial steps
  // are done.
  void OwnStable(std::vector<roster::HorseData> adults, const std::vector<FoalOf>& foals = {},
                 int32_t freeSlots = 1) {
    roster::Roster earlier(folder.Path());
    earlier.SortHorses();
    for (auto& adult : adults) earlier.AddHorse(adult);
    for (const FoalOf& wanted : foals) {
      roster::HorseData& mother = adults.at(wanted.mother);
      mother.isNursing = true;
      earlier.UpdatedHorseData(mother);
      roster::HorseData foal = HorseRecord(wanted.name, {.price = wanted.price,
                                                         .texture1 = wanted.coat,
                                                         .isAdult = false,
                                                         .skills = {4, 4, 4, 4, 4}});
      foal.parentFemaleID = mother.horseID;
      earlier.AddHorse(foal);
    }
    const auto stalls = static_cast<int32_t>(adults.size());
    SetPref(progress::kStableSlotsUnlocked, stalls + freeSlots);
    SetPref(progress::kStableSlotsConsumed, stalls);
    SetPref(progress::kFirstSlotUnlock, 1);
    SetPref(progress::kFirstHorsePurchase, 1);
    SetPref(progress::kFirstHorse, 1);
  }

  // The names among these whose objects show.
  Shows ShownAmong(std::initializer_list<const char*> names) const {
    Shows shown;
    for (const char* name : names)
      if (Shown(name)) shown.emplace_back(name);
    return shown;
  }

  // The body texture a model was dressed in, and the one a horse wears.
  std::string CoatOf(const std::string& model) const {
    const auto* dressing = Part<roster::HorseMaterialChanges>(model);
    if (!dressing || dressing->meshMain.empty()) return "<no body on " + model + ">";
    return dressing->meshMain.front()->material()->GetTexture(engine::kMainTexSlot);
  }
  std::string Coat(const roster::HorseData& horse) const {
    return roster::TextureOf(manager->horseColours, horse.texture1);
  }

  // The horse file as it is on disk now; a missing file fails the test.
  roster::HorseData Saved(int32_t horseID) const {
    roster::HorseData saved;
    EXPECT_TRUE(roster::ReadSaveFile(roster::HorseFile(folder.Path(), horseID), saved))
        << "no file for horse " << horseID;
    return saved;
  }
  bool HasFile(int32_t horseID) const {
    return std::filesystem::exists(roster::HorseFile(folder.Path(), horseID));
  }

  // Lets the loading overlay go and skips the cut-scene playing over the view.
  void SkipCutscene() {
    Seconds(1);
    Click("SkipButton");
    Seconds(0.2);
  }
};

}  // namespace furlong::stable
