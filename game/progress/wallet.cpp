/*
 * Keeps the coin balance as one stored integer. Credit and Debit share AddSigned, which reads,
 * adds, clamps and writes, so the value they return is the one written.
 */
#include "game/progress/wallet.h"

#include <algorithm>
#include <limits>

#include "game/progress/pref_keys.h"

namespace furlong::progress {
namespace {

// Sums beyond the 32-bit range stop at its ends instead of wrapping.
int32_t AddSigned(engine::Prefs& prefs, int64_t amount) {
  using Limits = std::numeric_limits<int32_t>;
  // Added in 64 bits: a balance of 2147483647 plus 1 stays at 2147483647.
  const int64_t sum =
      std::clamp<int64_t>(int64_t{Balance(prefs)} + amount, Limits::min(), Limits::max());
  const auto balance = static_cast<int32_t>(sum);
  Write(prefs, kCash, balance);
  return balance;
}

}  // namespace

int32_t Balance(const engine::Prefs& prefs) {
  return Read(prefs, kCash);
}

std::string BalanceText(const engine::Prefs& prefs) {
  return std::to_string(Balance(prefs));
}

int32_t Credit(engine::Prefs& prefs, int32_t amount) {
  return AddSigned(prefs, amount);
}

int32_t Debit(engine::Prefs& prefs, int32_t amount) {
  // Widened before the sign flips, because the lowest 32-bit value has no positive counterpart in
  // 32 bits.
  return AddSigned(prefs, -int64_t{amount});
}

}  // namespace furlong::progress
