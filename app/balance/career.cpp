#include "app/balance/career.h"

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

}  // namespace

std::string CareerName(const CareerPlan& plan) {
  return std::string(NameOf(plan.style)) + "-" + std::to_string(plan.seed);
}

RaceChoice ChooseRace(const std::vector<DerbyTier>& refreshedTiers) {
  std::optional<RaceChoice> highest;
  for (size_t t = 0; t < refreshedTiers.size(); ++t) {
    const DerbyTier& tier = refreshedTiers[t];
    for (size_t r = 0; r < tier.races.size(); ++r) {
      if (!Open(tier, tier.races[r])) continue;
      const RaceChoice choice{static_cast<int32_t>(t), static_cast<int32_t>(r)};
      if (tier.races[r].racePosition != 1) return choice;
      highest = choice;
    }
  }
  return highest.value_or(RaceChoice{});
}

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
  const LabFolder folder(workFolder, "career-" + CareerName(plan));
  const auto world = MakeLabWorld(folder.path(), plan.seed);
  engine::Prefs& prefs = world->prefs();
  StableKeeper keeper(*world, content.stableSlotPrices);
  keeper.FirstVisit();
  int32_t spent = 0;
  std::vector<RaceRecord> records;
  for (int32_t number = 1; number <= plan.raceCap; ++number) {
    std::vector<DerbyTier> tiers = content.tiers;
    furlong::derby::RefreshStatus(prefs, tiers, {});
    const RaceChoice choice = ChooseRace(tiers);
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
                      .spent = spent};
    const furlong::race::RideResult ride =
        furlong::race::RideRace(*world, PlanOf(plan.style, content.meter), kRaceCutOffSeconds);
    record.place = ride.place;
    record.seconds = ride.seconds;
    record.coins = ride.coins;
    record.cash = progress::Balance(prefs);
    record.stars = furlong::derby::RefreshStatus(prefs, tiers, {});
    record.tiersOpen = TiersOpen(tiers);
    records.push_back(record);
    onRace();
    if (record.tiersOpen == static_cast<int32_t>(tiers.size())) break;
    keeper.Visit();
    spent = record.cash - progress::Balance(prefs);
  }
  return records;
}

}  // namespace balance
