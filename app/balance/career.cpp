/*
 * Plays one career from an empty save and records every race. Each round reads the tiers' status
 * from the preferences, picks a race, writes the choice back to the preferences for the race
 * scene, rides it and reads the status again. Between races the StableKeeper visits the stable,
 * and what that visit cost goes into the next race's record. FruitlessTries carries over the
 * rounds which races ChooseRace should pass over.
 */
#include "app/balance/career.h"

#include <map>
#include <optional>

#include "app/balance/lab_horses.h"
#include "app/balance/lab_world.h"
#include "app/balance/stable_keeper.h"
#include "game/derby/derby_stars.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/race/race_ride.h"

namespace balance {
namespace {

namespace progress = furlong::progress;
using furlong::derby::DerbyTier;

bool Open(const DerbyTier& tier, const furlong::derby::Race& race) {
  return tier.unlocked && race.unlocked;
}

// Counts the tries of each race that brought no better place, since the horse last got better.
class FruitlessTries {
 public:
  // Any change in the points forgets the tries of all races, not just the last one. The starting
  // -1 makes the first call clear a map that is still empty.
  void SeeHorse(int32_t skillPoints) {
    if (skillPoints != _skillPoints) _tries.clear();
    _skillPoints = skillPoints;
  }
  // Better places set the count back to 0, so only tries in a row add up; a race not seen before
  // starts from 0.
  void SeeRace(const RaceChoice& race, bool improved) {
    _tries[race] = improved ? 0 : _tries[race] + 1;
  }
  std::set<RaceChoice> PassedOver() const {
    std::set<RaceChoice> passed;
    for (const auto& [race, tries] : _tries)
      if (tries >= kFruitlessTries) passed.insert(race);
    return passed;
  }

 private:
  int32_t _skillPoints = -1;
  std::map<RaceChoice, int32_t> _tries;
};

}  // namespace

std::string CareerName(const CareerPlan& plan) {
  return std::string(NameOf(plan.style)) + "-" + std::to_string(plan.seed);
}

RaceChoice ChooseRace(const std::vector<DerbyTier>& refreshedTiers,
                      const std::set<RaceChoice>& passedOver) {
  std::optional<RaceChoice> lowestNotWon, highest;
  for (size_t t = 0; t < refreshedTiers.size(); ++t) {
    const DerbyTier& tier = refreshedTiers[t];
    for (size_t r = 0; r < tier.races.size(); ++r) {
      if (!Open(tier, tier.races[r])) continue;
      const RaceChoice choice{static_cast<int32_t>(t), static_cast<int32_t>(r)};
      // Overwritten at each open race, so it ends as the last one in tier and race order.
      highest = choice;
      if (tier.races[r].racePosition == 1) continue;
      // The walk goes from the lowest race up, so the first match is the answer.
      if (!passedOver.contains(choice)) return choice;
      if (!lowestNotWon) lowestNotWon = choice;
    }
  }
  // With race 0 won, race 1 passed over and nothing else open, this gives race 1. With no race
  // open at all it gives tier 0, race 0.
  return lowestNotWon.value_or(highest.value_or(RaceChoice{}));
}

// Stops at the first locked tier; an unlocked one above it would not count.
int32_t TiersOpen(const std::vector<DerbyTier>& refreshedTiers) {
  int32_t open = 0;
  for (const DerbyTier& tier : refreshedTiers) {
    if (!tier.unlocked) break;
    ++open;
  }
  return open;
}

std::vector<RaceRecord> RunCareer(const CareerPlan& plan, const LabContent& content,
                                  const std::filesystem::path& workFolder,
                                  const std::function<void()>& onRace) {
  // Declared before the world, so the world is destroyed while its folder still exists. Style and
  // seed in the name keep careers on different threads apart.
  const LabFolder folder(workFolder, "career-" + CareerName(plan));
  const auto world = MakeLabWorld(folder.path(), plan.seed);
  engine::Prefs& prefs = world->prefs();
  StableKeeper keeper(*world, content.stableSlotPrices);
  keeper.FirstVisit();
  int32_t spent = 0;
  bool waitedOnCoins = false;
  std::vector<RaceRecord> records;
  FruitlessTries fruitless;
  for (int32_t number = 1; number <= plan.raceCap; ++number) {
    // A copy, as the content is shared between threads and the refresh writes into the tiers.
    std::vector<DerbyTier> tiers = content.tiers;
    furlong::derby::RefreshStatus(prefs, tiers, {});
    fruitless.SeeHorse(SkillPoints(keeper.Racer()));
    const RaceChoice choice = ChooseRace(tiers, fruitless.PassedOver());
    progress::Write(prefs, progress::kCurrenTier, choice.tier);
    progress::Write(prefs, progress::kCurrentRace, choice.race);
    progress::Write(prefs, progress::kSelectedHorseForRace, keeper.RacerIndex());
    RaceRecord record{.career = CareerName(plan),
                      .raceNumber = number,
                      .tier = choice.tier,
                      .race = choice.race,
                      .firstRace = !progress::IsSet(prefs, progress::kFirstPlay),
                      .horseLabel = "career",
                      .horse = keeper.Racer(),
                      .style = plan.style,
                      .seed = plan.seed,
                      .spent = spent,
                      .waitedOnCoins = waitedOnCoins};
    const furlong::race::RideResult ride =
        furlong::race::RideRace(*world, PlanOf(plan.style, content.meter), kRaceCutOffSeconds);
    record.place = ride.place;
    record.seconds = ride.seconds;
    record.coins = ride.coins;
    record.cash = progress::Balance(prefs);
    // Taken before the second refresh, while the tiers still hold the status from before the ride.
    const int32_t bestBefore = tiers[static_cast<size_t>(choice.tier)]
                                   .races[static_cast<size_t>(choice.race)]
                                   .racePosition;
    record.stars = furlong::derby::RefreshStatus(prefs, tiers, {});
    // Place 0 is a race given up and counts as fruitless. With a best of 3, place 2 clears the
    // count and place 3 adds to it.
    fruitless.SeeRace(choice, ride.place > 0 && ride.place < bestBefore);
    record.tiersOpen = TiersOpen(tiers);
    records.push_back(record);
    onRace();
    if (record.tiersOpen == static_cast<int32_t>(tiers.size())) break;
    waitedOnCoins = keeper.Visit();
    // The drop in balance over the visit: 500 before and 380 after gives 120.
    spent = record.cash - progress::Balance(prefs);
  }
  return records;
}

}  // namespace balance
