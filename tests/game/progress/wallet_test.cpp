/*
 * Runs the wallet functions against a preferences file in a temporary folder and checks both the
 * balance they return and the one stored under the key cash. Each test gets its own folder and
 * store, so no coins carry over between tests.
 */
#include "game/progress/wallet.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs.h"
#include "tests/support/temp_folder.h"

namespace furlong::progress {
namespace {

class WalletTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  engine::Prefs prefs{folder.Path() / "prefs.json"};
};

TEST_F(WalletTest, FirstStartHoldsNoCoins) {
  EXPECT_EQ(Balance(prefs), 0);
  EXPECT_EQ(BalanceText(prefs), "0");
  EXPECT_FALSE(prefs.HasKey("cash"));
}

TEST_F(WalletTest, CreditsAndDebitsAddToCashAndWriteItBack) {
  EXPECT_EQ(Credit(prefs, 10000), 10000);
  EXPECT_EQ(Debit(prefs, 2500), 7500);
  EXPECT_EQ(Credit(prefs, 5000), 12500);
  EXPECT_EQ(prefs.GetInt("cash"), 12500);
  // A second store opened on the same file already sees 12500, so the balance is on disk without a
  // separate save.
  EXPECT_EQ(engine::Prefs(folder.Path() / "prefs.json").GetInt("cash"), 12500);
}

TEST_F(WalletTest, EveryOperationReadsTheStoreAfresh) {
  Credit(prefs, 100);
  prefs.SetInt("cash", 40);
  EXPECT_EQ(Debit(prefs, 15), 25);
  EXPECT_EQ(BalanceText(prefs), "25");
}

TEST_F(WalletTest, BalanceTextIsPlainDecimal) {
  const struct {
    int32_t cash;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {10000, "10000"}, {1234567, "1234567"}, {-40, "-40"}};
  for (const auto& c : cases) {
    prefs.SetInt("cash", c.cash);
    EXPECT_EQ(BalanceText(prefs), c.text);
  }
}

TEST_F(WalletTest, SumsStopAtTheEndsOfTheIntegerRange) {
  using Limits = std::numeric_limits<int32_t>;
  prefs.SetInt("cash", Limits::max() - 10);
  EXPECT_EQ(Credit(prefs, 100), Limits::max());
  prefs.SetInt("cash", -10);
  // Taking away the lowest value adds 2147483648, which no int32_t holds, yet the sum with -10 is
  // 2147483638 and fits, so the exact result is expected, not a clamped one.
  EXPECT_EQ(Debit(prefs, Limits::min()), Limits::max() - 9);
  prefs.SetInt("cash", Limits::min() + 5);
  EXPECT_EQ(Debit(prefs, 100), Limits::min());
}

}  // namespace
}  // namespace furlong::progress
