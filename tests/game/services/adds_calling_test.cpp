/*
 * Checks the facade's two yes-or-no answers, whether ads are removed and whether they may show,
 * against the prefs behind them. Each call reads its pref anew, so one facade serves a whole
 * table.
 */
#include "game/services/adds_calling.h"

#include <gtest/gtest.h>

#include "game/progress/pref_keys.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

class AddsCallingTest : public ServicesTest {
 protected:
  AddsCalling& ads = world.CreateObject("Services").AddComponent<AddsCalling>();
};

TEST_F(AddsCallingTest, AdsAreRemovedForEveryAdspurButZero) {
  // No pref is written yet, and a missing one counts as zero.
  EXPECT_FALSE(ads.NoAdsPurchased());
  const struct {
    int32_t adspur;
    bool removed;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  // The -1 tells a test for "not zero" from one for "above zero".
  for (const auto& c : cases) {
    progress::Write(world.prefs(), progress::kAdspur, c.adspur);
    EXPECT_EQ(ads.NoAdsPurchased(), c.removed) << c.adspur;
  }
}

TEST_F(AddsCallingTest, AdsMayShowOnceShowAdsIsAnythingButZero) {
  EXPECT_FALSE(ads.CanShowAd());
  const struct {
    int32_t showAds;
    bool armed;
  } cases[] = {{0, false}, {1, true}, {3, true}};
  for (const auto& c : cases) {
    progress::Write(world.prefs(), progress::kShowAds, c.showAds);
    EXPECT_EQ(ads.CanShowAd(), c.armed) << c.showAds;
  }
}

}  // namespace
}  // namespace furlong::services
