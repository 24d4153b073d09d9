/*
 * Turns race records into comma-separated text. The header goes out first, then WriteRow looks up
 * each record's tier and race by index for their names and passes free text through Field. An
 * empty career string is what marks a record as a sweep race.
 */
#include "app/balance/races_csv.h"

#include <iomanip>

namespace balance {
namespace {

// The order of these names must match the order WriteRow prints in; a new column needs a change in
// both places.
constexpr const char* kHeader =
    "experiment,career,race_no,tier,tier_name,race,race_name,first_race,horse,horse_class,level,"
    "speed,acceleration,stamina,sprint,jump,style,seed,place,seconds,coins,cash,stars,tiers_open,"
    "spent,waited_on_coins";

// Names come from our content; a comma or quote in one still keeps the row whole.
std::string Field(const std::string& text) {
  // Plain text goes out unquoted; below, a"b becomes "a""b".
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void WriteRow(std::ostream& out, const RaceRecord& record,
              const std::vector<furlong::derby::DerbyTier>& tiers) {
  // at() throws on an index outside the ladder, so records must come from the same tiers.
  const auto& tier = tiers.at(static_cast<size_t>(record.tier));
  const auto& race = tier.races.at(static_cast<size_t>(record.race));
  const bool career = !record.career.empty();
  const auto& horse = record.horse;
  out << (career ? "career" : "sweep") << ',' << Field(record.career) << ',';
  if (career) out << record.raceNumber;
  out << ',' << record.tier << ',' << Field(tier.tierName) << ',' << record.race << ','
      << Field(race.race) << ',' << (record.firstRace ? 1 : 0) << ',' << Field(record.horseLabel)
      << ',' << horse.horseClass << ',' << horse.level << ',' << horse.maxSpeed << ','
      << horse.acceleration << ',' << horse.maxStamina << ',' << horse.sprintForce << ','
      << horse.jumpForce << ',' << NameOf(record.style) << ',' << record.seed << ',' << record.place
      << ',' << std::fixed << std::setprecision(2) << record.seconds << std::defaultfloat << ','
      << record.coins << ',';
  // The four commas of a sweep row, after the one behind the coins, leave five empty fields, as
  // many as a career row fills.
  if (career)
    out << record.cash << ',' << record.stars << ',' << record.tiersOpen << ',' << record.spent
        << ',' << (record.waitedOnCoins ? 1 : 0);
  else
    out << ",,,,";
  out << '\n';
}

}  // namespace

void WriteRacesCsv(std::ostream& out, const std::vector<RaceRecord>& records,
                   const std::vector<furlong::derby::DerbyTier>& tiers) {
  out << kHeader << '\n';
  for (const RaceRecord& record : records) WriteRow(out, record, tiers);
}

}  // namespace balance
