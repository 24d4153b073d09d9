#include "game/services/analytics/event_name_filter.h"

#include <gtest/gtest.h>

namespace furlong::services {
namespace {

TEST(EventNameFilter, TurnsScreenTextsIntoEventNames) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"Horse Purchase Fail Low Cash", "Horse_Purchase_Fail_Low_Cash"},
      {"In Derby Select", "In_Derby_Select"},
      // Leading full stops, digits and spaces all go, up to the first other character.
      {"12. 3 Start", "Start"},
      {" .9Race 2 Won", "Race_2_Won"},
      {"-5 coins", "_5_coins"},
      // Texts made only of them give an empty name.
      {"2024", ""},
      {". 0 .", ""},
      {"", ""},
      // Spaces are replaced before runs collapse: a spaced dash is three "_", two dashes one.
      {"Stable - Market", "Stable___Market"},
      {"Stable--Market", "Stable_Market"},
      {"Buy! (x2)?", "Buy___x2_"},
      {"Caf\xC3\xA9 Menu", "Caf__Menu"},
      {"Already_Named", "Already_Named"},
  };
  for (const auto& c : cases) EXPECT_EQ(Filter(c.text), c.name) << '"' << c.text << '"';
}

}  // namespace
}  // namespace furlong::services
