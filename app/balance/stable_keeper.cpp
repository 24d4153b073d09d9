/*
 * Plays the owner of a career's stable by fixed rules. A visit loads the stable scene, then
 * settles foals, trains and breeds, in that order. The steps share the horse lists of the
 * HorsesDataManager and the coins and stall counters in the world's prefs, so each sees what the
 * one before it spent or sold. Changed horses are reported through UpdatedHorseData, and several
 * steps end by sorting the lists again. FirstVisit puts the first horse in the stable, which Racer
 * needs.
 */
#include "app/balance/stable_keeper.h"

#include <algorithm>
#include <utility>

#include "app/balance/lab_horses.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/scene_names.h"
#include "game/stable/upgrade_rules.h"

namespace balance {
namespace {

namespace progress = furlong::progress;
namespace stable = furlong::stable;
using furlong::roster::HorseData;
using furlong::roster::HorseList;

// The list keeps ownership. Null means no such id, which callers that dereference the result at
// once must rule out.
HorseData* ById(const HorseList& list, int32_t id) {
  const auto found =
      std::ranges::find_if(list, [id](const auto& horse) { return horse->horseID == id; });
  return found == list.end() ? nullptr : found->get();
}

// A snapshot, so that SettleFoals can sell or mature foals while it walks through them.
std::vector<int32_t> IdsOf(const HorseList& list) {
  std::vector<int32_t> ids;
  for (const auto& horse : list) ids.push_back(horse->horseID);
  return ids;
}

// The first horse of the list that `better` ranks highest; none for an empty list.
template <class Better>
HorseData* Best(const HorseList& list, Better better) {
  HorseData* best = nullptr;
  for (const auto& horse : list)
    if (!best || better(*horse, *best)) best = horse.get();
  return best;
}

// Pairs compare their first parts and use the second only on a tie: 40 skill points with 60
// potential beat 40 with 50.
bool StrongerNow(const HorseData& a, const HorseData& b) {
  return std::pair(SkillPoints(a), PotentialPoints(a)) >
         std::pair(SkillPoints(b), PotentialPoints(b));
}

bool StrongerToCome(const HorseData& a, const HorseData& b) {
  return std::pair(PotentialPoints(a), SkillPoints(a)) >
         std::pair(PotentialPoints(b), SkillPoints(b));
}

// SkillToTrain gives a pointer to a member, which `horse.*` reads. A nursing mare, a horse at its
// level cap and one whose chosen skill is full are all ruled out.
bool CanTrain(const HorseData& horse) {
  return !horse.isNursing && !stable::IsAtLevelCap(horse) &&
         stable::TruncatedSkill(horse.*SkillToTrain(horse)) < furlong::roster::kSkillMax;
}

}  // namespace

StableKeeper::StableKeeper(engine::World& world, std::vector<int32_t> stableSlotPrices)
    : _world(world), _stableSlotPrices(std::move(stableSlotPrices)) {}

furlong::roster::HorsesDataManager& StableKeeper::Manager() const {
  return *furlong::roster::HorsesDataManager::Instance();
}

// The manager draws the visit's market and studs when its scene starts.
void StableKeeper::Open() {
  _world.LoadScene(furlong::scene::kHorseStable);
  _world.Frame(1.0 / 60);
}

void StableKeeper::FirstVisit() {
  Open();
  OpenNextStall();
  auto& manager = Manager();
  // A copy, so the record stays usable after its entry is erased from the market.
  HorseData horse = *manager.horsesInStore.front();
  progress::SetFlag(_world.prefs(), progress::kFirstHorse);
  manager.AddHorse(horse);
  manager.horsesInStore.erase(manager.horsesInStore.begin());
  engine::Prefs& prefs = _world.prefs();
  progress::Write(prefs, progress::kStableSlotsConsumed,
                  progress::Read(prefs, progress::kStableSlotsConsumed) + 1);
  manager.SortHorses();
}

bool StableKeeper::Visit() {
  Open();
  // Foals come first, so that maturing one has the first claim on the coins that training would
  // spend. Both results are stored before they are combined; a direct || would skip Breed whenever
  // a foal waits.
  const bool foalWaits = SettleFoals();
  Train();
  const bool breedingWaits = Breed();
  return foalWaits || breedingWaits;
}

const HorseData& StableKeeper::Racer() const {
  // The stable must not be empty, since Best would return null.
  return *Best(Manager().horsesInStable, StrongerNow);
}

// Finds the racer by address. The index holds for the present order of the list, so take it again
// after a visit or a sort.
int32_t StableKeeper::RacerIndex() const {
  const HorseList& stable = Manager().horsesInStable;
  const HorseData* racer = &Racer();
  const auto found =
      std::ranges::find_if(stable, [racer](const auto& horse) { return horse.get() == racer; });
  return static_cast<int32_t>(found - stable.begin());
}

bool StableKeeper::SettleFoals() {
  bool waited = false;
  for (const int32_t id : IdsOf(Manager().foals)) {
    const HorseData* foal = ById(Manager().foals, id);
    // Ranks horses of the foal's sex before the others, then by potential. If the winner is of the
    // other sex, the stable has none of the foal's sex and the foal counts as worth keeping.
    const HorseData* best = Best(Manager().horsesInStable, [foal](const auto& a, const auto& b) {
      return a.isMale == foal->isMale && (b.isMale != foal->isMale || StrongerToCome(a, b));
    });
    // A tie sells the foal: 50 potential points against a best of 50 are no gain.
    if (best && best->isMale == foal->isMale && PotentialPoints(*foal) <= PotentialPoints(*best)) {
      SellFoal(id);
      continue;
    }
    const int32_t price = foal->price;
    // The balance is checked first so that no stall is bought and no horse sold for a foal that
    // cannot be paid for, and again afterwards because MakeRoom itself moves coins.
    if (progress::Balance(_world.prefs()) >= price && MakeRoom(*foal) &&
        progress::Balance(_world.prefs()) >= price) {
      Mature(id);
      continue;
    }
    waited = true;
  }
  return waited;
}

void StableKeeper::Train() {
  // Each turn adds one point and chooses again, since that point can change who leads. Trainable
  // horses rank first, so a winner that cannot train means none can. The loop also stops when the
  // leader's next point costs too much, even if another horse's would be cheaper.
  while (const HorseData* pupil = Best(Manager().horsesInStable, [](const auto& a, const auto& b) {
           return CanTrain(a) && (!CanTrain(b) || StrongerToCome(a, b));
         })) {
    if (!CanTrain(*pupil) || !Upgrade(pupil->horseID)) return;
  }
}

// Breeds only once nothing can train: coins go into the horses first.
bool StableKeeper::Breed() {
  auto& manager = Manager();
  if (std::ranges::any_of(manager.horsesInStable, [](const auto& h) { return CanTrain(*h); }))
    return false;
  HorseData* mare = Best(manager.femaleHorseCanBreed, StrongerNow);
  const HorseData* stallion = Best(manager.maleHorseCanBreed, StrongerNow);
  const HorseData* stud = Best(manager.studHorses, StrongerNow);
  // A foal still waiting to mature blocks breeding.
  if (!mare || !manager.foals.empty()) return false;
  // On equal skill points the own stallion wins, as he costs nothing.
  const bool ownStallion = stallion && (!stud || SkillPoints(*stallion) >= SkillPoints(*stud));
  // A father of 60 points and a mare of 40 put 50 into FoalPotentialPoints; the result must exceed
  // the mare's own potential, and a tie means no breeding.
  const HorseData* father = ownStallion ? stallion : stud;
  // A foal takes each skill from either parent, so it holds their mean on average.
  if (!father || FoalPotentialPoints((SkillPoints(*father) + SkillPoints(*mare)) / 2) <=
                     PotentialPoints(*mare))
    return false;
  engine::Prefs& prefs = _world.prefs();
  // A stud's fee needs more coins than it costs.
  if (!ownStallion && stud->price >= progress::Balance(prefs)) return true;
  // Copied before the manager's lists change, because the fee is still read from it after the
  // breeding.
  const HorseData fatherRecord = *father;
  // From here until EndNursing clears the flag, the mare can neither train nor be sold to make
  // room.
  mare->isNursing = true;
  manager.UpdatedHorseData(*mare);
  manager.BreedHorses(fatherRecord, *mare);
  if (!ownStallion) progress::Debit(prefs, fatherRecord.price);
  manager.SortHorses();
  // The result tells of waiting for coins, not of breeding, so a successful breeding returns false
  // too.
  return false;
}

bool StableKeeper::Upgrade(int32_t horseID) {
  HorseData* horse = ById(Manager().horsesInStable, horseID);
  float HorseData::*skill = SkillToTrain(*horse);
  // The price follows the skill before the point is added. Too few coins leave the horse
  // unchanged; exactly enough will do.
  const int32_t cost = stable::GetPrice(stable::TruncatedSkill(horse->*skill));
  engine::Prefs& prefs = _world.prefs();
  if (progress::Balance(prefs) < cost) return false;
  horse->*skill += 1;
  ++horse->level;
  Manager().UpdatedHorseData(*horse);
  progress::Debit(prefs, cost);
  return true;
}

bool StableKeeper::MakeRoom(const HorseData& foal) {
  // Tries the cheapest way first: a free stall, then a new one that leaves the foal's price in
  // hand, and only then a sale.
  if (FreeStalls() > 0 || OpenNextStall(foal.price)) return true;
  // The swapped arguments make Best find the weakest horse. Nursing mares rank last, so a nursing
  // winner means there is no one to sell.
  const HorseData* weakest = Best(Manager().horsesInStable, [](const auto& a, const auto& b) {
    return !a.isNursing && (b.isNursing || StrongerToCome(b, a));
  });
  if (!weakest || weakest->isNursing || PotentialPoints(*weakest) >= PotentialPoints(foal))
    return false;
  SellHorse(weakest->horseID);
  return true;
}

bool StableKeeper::OpenNextStall(int32_t keptInHand) {
  engine::Prefs& prefs = _world.prefs();
  const int32_t open = progress::Read(prefs, progress::kStableSlotsUnlocked);
  // The count of open stalls is also the index of the next price: with 2 open, entry 2 prices the
  // third. Past the end there is nothing left to open.
  if (open < 0 || static_cast<size_t>(open) >= _stableSlotPrices.size()) return false;
  const int32_t price = _stableSlotPrices[static_cast<size_t>(open)];
  // A stall at 300 with 200 to keep needs 500 coins. The 64-bit sum cannot overflow.
  if (int64_t{progress::Balance(prefs)} < int64_t{price} + keptInHand) return false;
  progress::Debit(prefs, price);
  progress::Write(prefs, progress::kStableSlotsUnlocked, open + 1);
  return true;
}

// Checks neither coins nor stalls; SettleFoals must have done both. The foal takes up a stall from
// here on.
void StableKeeper::Mature(int32_t foalID) {
  auto& manager = Manager();
  HorseData& foal = *ById(manager.foals, foalID);
  foal.isAdult = true;
  EndNursing(foal.parentFemaleID);
  manager.UpdatedHorseData(foal);
  engine::Prefs& prefs = _world.prefs();
  progress::Debit(prefs, foal.price);
  progress::Write(prefs, progress::kStableSlotsConsumed,
                  progress::Read(prefs, progress::kStableSlotsConsumed) + 1);
  manager.SortHorses();
}

void StableKeeper::SellFoal(int32_t foalID) {
  auto& manager = Manager();
  HorseData& foal = *ById(manager.foals, foalID);
  // Whole-number division: a foal priced 75 brings 37. The stall count stays as it is, because a
  // foal is counted only once it matures.
  progress::Credit(_world.prefs(), foal.price / 2);
  foal.isOwned = false;
  EndNursing(foal.parentFemaleID);
  manager.UpdatedHorseData(foal);
  manager.RemoveHorse(foal);
  manager.SortHorses();
}

void StableKeeper::SellHorse(int32_t horseID) {
  auto& manager = Manager();
  HorseData& horse = *ById(manager.horsesInStable, horseID);
  // The selling price is worked out from what the next point of each of the five skills would
  // cost, and read before the horse is removed.
  std::array<int32_t, 5> costs{};
  for (size_t i = 0; i < costs.size(); ++i)
    costs[i] = stable::GetPrice(stable::TruncatedSkill(horse.*furlong::roster::kSkills[i]));
  engine::Prefs& prefs = _world.prefs();
  progress::Credit(prefs, stable::SellingPrice(costs));
  manager.RemoveHorse(horse);
  progress::Write(prefs, progress::kStableSlotsConsumed,
                  std::max(progress::Read(prefs, progress::kStableSlotsConsumed) - 1, 0));
}

// Without a mother of that id in the list, nothing changes.
void StableKeeper::EndNursing(int32_t motherID) {
  for (const auto& mare : Manager().foalingMothers) {
    if (mare->horseID != motherID) continue;
    mare->isNursing = false;
    Manager().UpdatedHorseData(*mare);
  }
}

// 3 stalls opened and 2 taken leave 1; zero or less means no room.
int32_t StableKeeper::FreeStalls() const {
  const engine::Prefs& prefs = _world.prefs();
  return progress::Read(prefs, progress::kStableSlotsUnlocked) -
         progress::Read(prefs, progress::kStableSlotsConsumed);
}

}  // namespace balance
