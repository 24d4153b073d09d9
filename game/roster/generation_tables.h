#pragma once

#include <cstdint>
#include <optional>

namespace furlong::roster {

// Horse classes as stored in `horseClass`.
inline constexpr int32_t kClassD = 0;
inline constexpr int32_t kClassC = 1;
inline constexpr int32_t kClassB = 2;
inline constexpr int32_t kClassA = 3;

// The skill points of a class: market and stud horses get `base`; race opponents get a budget
// built from `base` and `extra` by the race index.
struct ClassPoints {
  int32_t base = 0;
  int32_t extra = 0;
};

// Nothing for a class outside D to A, which gets no points at all.
std::optional<ClassPoints> PointsOfClass(int32_t horseClass);

// Race 0 gives base - 5, race 1 base + extra / 3, race 2 base + (extra / 3) * 2, any other
// index the base. The division truncates before the doubling: class C race 2 is 42, not 43.
int32_t OpponentBudget(ClassPoints points, int32_t raceIndex);

// Asking prices of a class: an integer draw from `lower` up to but not including `upper`.
struct PriceBand {
  int32_t lower = 0;
  int32_t upper = 0;
};

// Nothing for a class outside D to A, whose price is 0.
std::optional<PriceBand> PriceBandOfClass(int32_t horseClass);

// A foal's class and level from the sum of its inherited skills. A sum below 20 keeps the
// record's own values, which are class D at level 0 on a fresh foal.
struct ClassAndLevel {
  int32_t horseClass = 0;
  int32_t level = 0;
};

std::optional<ClassAndLevel> FoalClassAndLevel(int32_t skillSum);

}  // namespace furlong::roster
