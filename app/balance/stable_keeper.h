#pragma once

#include <cstdint>
#include <vector>

#include "engine/world.h"
#include "game/roster/horse_data.h"
#include "game/roster/horses_data_manager.h"

namespace balance {

// Keeps a career's stable between races by one simple rule, with the stable's own prices:
//   1. A new save opens its free first stall and takes the market's first horse, free.
//   2. A foal is kept when, trained to its level cap, it would have more skill points than every
//      horse of its sex would. A kept foal matures once a stall is free and its price is at hand:
//      the next stall is opened when its price and the foal's are both at hand, else the weakest
//      other horse is sold for it. A foal not worth keeping is sold.
//   3. Coins go into training, one point at a time, into the horse with the most points still to
//      come (see SkillToTrain for which skill).
//   4. Once no horse can train, the best free mare is bred, at most once a visit, with the
//      stronger of the best own stallion (free) and the best stud on offer, provided that a foal
//      of the pair's mean points would, trained to its cap, beat the mare.
// Market horses after the first are never bought: they are class D like it.
class StableKeeper {
 public:
  StableKeeper(engine::World& world, std::vector<int32_t> stableSlotPrices);

  void FirstVisit();
  // Returns whether the visit had to leave a better horse for lack of coins: a foal worth
  // keeping that it could not mature, or a breeding worth doing whose stud it could not pay.
  bool Visit();

  // The horse that races: the most skill points, then the most still to come.
  const furlong::roster::HorseData& Racer() const;
  // Its position in the stable list, as the derby stores it for the race.
  int32_t RacerIndex() const;

 private:
  furlong::roster::HorsesDataManager& Manager() const;
  void Open();
  // Each returns whether it waited on coins.
  bool SettleFoals();
  void Train();
  bool Breed();

  bool Upgrade(int32_t horseID);
  bool MakeRoom(const furlong::roster::HorseData& foal);
  // Opens the next stall if its price leaves at least `keptInHand` coins.
  bool OpenNextStall(int32_t keptInHand = 0);
  void Mature(int32_t foalID);
  void SellFoal(int32_t foalID);
  void SellHorse(int32_t horseID);
  void EndNursing(int32_t motherID);
  int32_t FreeStalls() const;

  engine::World& _world;
  std::vector<int32_t> _stableSlotPrices;
};

}  // namespace balance
