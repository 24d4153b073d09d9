#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs.h"

// The coin wallet lives only in the store under "cash": every operation reads it afresh, so no
// screen ever holds a stale balance.
namespace furlong::progress {

int32_t Balance(const engine::Prefs& prefs);
// The balance in decimal without grouping, as every coin label shows it.
std::string BalanceText(const engine::Prefs& prefs);
// Reads "cash", adds the amount and writes the sum back. Returns the new balance.
int32_t Credit(engine::Prefs& prefs, int32_t amount);
// Reads "cash", subtracts the amount and writes the difference back. The caller has already
// tested affordability. Returns the new balance.
int32_t Debit(engine::Prefs& prefs, int32_t amount);

}  // namespace furlong::progress
