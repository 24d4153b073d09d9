/*
 * Holds the balance numbers of the horse classes and the arithmetic on them. The lookups give
 * nothing for an unknown class, and callers decide what that means.
 */
#include "game/roster/generation_tables.h"

#include <algorithm>
#include <array>

namespace furlong::roster {
namespace {

// Indexed by class from D to A, as is the price table below, so the row order must follow the
// class constants.
constexpr std::array<ClassPoints, 4> kClassPoints{{{20, 10}, {30, 20}, {40, 30}, {50, 40}}};

constexpr std::array<PriceBand, 4> kPriceBands{
    {{5000, 10000}, {12000, 18000}, {20000, 25000}, {28000, 35000}}};

// Each class starts where the one below ends.
constexpr int32_t kFoalClassFloor = 20;
constexpr int32_t kFoalClassWidth = 10;

bool IsKnownClass(int32_t horseClass) {
  return horseClass >= kClassD && horseClass <= kClassA;
}

}  // namespace

std::optional<ClassPoints> PointsOfClass(int32_t horseClass) {
  if (!IsKnownClass(horseClass)) return std::nullopt;
  return kClassPoints[static_cast<size_t>(horseClass)];
}

int32_t OpponentBudget(ClassPoints points, int32_t raceIndex) {
  switch (raceIndex) {
    case 0:
      return points.base - 5;
    case 1:
      return points.base + points.extra / 3;
    case 2:
      return points.base + (points.extra / 3) * 2;
    default:
      return points.base;
  }
}

std::optional<PriceBand> PriceBandOfClass(int32_t horseClass) {
  if (!IsKnownClass(horseClass)) return std::nullopt;
  return kPriceBands[static_cast<size_t>(horseClass)];
}

// Class A takes every sum from 50 up, so its level can pass 9: a sum of 75 is 5 widths above the
// floor, is held to class 3 and gives level 25.
std::optional<ClassAndLevel> FoalClassAndLevel(int32_t skillSum) {
  if (skillSum < kFoalClassFloor) return std::nullopt;
  const int32_t horseClass = std::min((skillSum - kFoalClassFloor) / kFoalClassWidth, kClassA);
  return ClassAndLevel{horseClass, skillSum - kFoalClassFloor - horseClass * kFoalClassWidth};
}

}  // namespace furlong::roster
