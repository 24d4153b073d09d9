/*
 * Converts the two record types to and from JSON text by listing their members by name. ToText
 * chains the members through a JsonObjectWriter; ReadText goes through ReadInto, which binds the
 * fields of a copy, parses, checks list lengths and only then replaces the record. A field is
 * named once for reading and once for writing, and the two names must match: the reader skips
 * unknown members, so a misspelt one would leave its field at the old value without any error.
 */
#include "game/roster/record_text.h"

#include <string>
#include <utility>
#include <vector>

#include "game/roster/json_member_reader.h"
#include "game/roster/json_object_writer.h"

namespace furlong::roster {
namespace {

// Only binds: the reader keeps pointers into the record, and nothing is filled until Read runs, so
// the record must stay in place until then. The order matters when several members do not fit,
// because the failure names the first one bound.
void ReadMembers(JsonMemberReader& in, HorseData& record) {
  in.Int("horseID", record.horseID);
  in.Int("horseClass", record.horseClass);
  in.Text("horseName", record.horseName);
  in.Bool("isMale", record.isMale);
  in.Int("level", record.level);
  in.Int("levelUpPoints", record.levelUpPoints);
  in.Int("price", record.price);
  in.Int("texture1", record.texture1);
  in.Int("texture2", record.texture2);
  in.Int("textureSpots1", record.textureSpots1);
  in.Int("textureSpots2", record.textureSpots2);
  in.Flags("spotsActive", record.spotsActive);
  in.Int("patternId", record.patternId);
  in.Bool("isOwned", record.isOwned);
  in.Bool("isInPasture", record.isInPasture);
  in.Bool("isAdult", record.isAdult);
  in.Bool("isNursing", record.isNursing);
  in.Bool("isSelected", record.isSelected);
  in.Float("maxSpeed", record.maxSpeed);
  in.Float("acceleration", record.acceleration);
  in.Float("maxStamina", record.maxStamina);
  in.Float("sprintForce", record.sprintForce);
  in.Float("jumpForce", record.jumpForce);
  in.Int("parentMaleID", record.parentMaleID);
  in.Int("parentFemaleID", record.parentFemaleID);
}

// The count and the id list are read independently, and a text where they disagree is still
// accepted here; Roster::KeepIndexConsistent settles the difference after loading.
void ReadMembers(JsonMemberReader& in, OwnedHorses& record) {
  in.Int("ownedHorsesCount", record.ownedHorsesCount);
  in.Ints("ownedHorseIds", record.ownedHorseIds);
  in.Int("currentMaxID", record.currentMaxID);
  in.Int("shopHorses", record.shopHorses);
  in.Ints("shopHorsesIds", record.shopHorsesIds);
}

// A horse record has no lists that could grow without bound.
std::string ListTooLong(const HorseData&) {
  return {};
}

// The limit is inclusive: 10000 ids pass, while 10001 give "member ownedHorseIds is not a list of
// at most 10000 ids". The lists are checked in turn, so when both are too long only ownedHorseIds
// is reported.
std::string ListTooLong(const OwnedHorses& record) {
  const auto tooLong = [](std::string_view name, const std::vector<int32_t>& ids) {
    return ids.size() > kMostListedIds
               ? "member " + std::string(name) + " is not a list of at most " +
                     std::to_string(kMostListedIds) + " ids"
               : std::string();
  };
  if (std::string failure = tooLong("ownedHorseIds", record.ownedHorseIds); !failure.empty())
    return failure;
  return tooLong("shopHorsesIds", record.shopHorsesIds);
}

// Reads into a copy so that a failing text leaves the record as it was.
template <typename Record>
std::string ReadInto(std::string_view text, Record& record) {
  // Starting from the current record rather than a default one lets members absent from the text
  // keep their values.
  Record updated = record;
  JsonMemberReader reader;
  ReadMembers(reader, updated);
  if (std::string failure = reader.Read(text); !failure.empty()) return failure;
  // Runs after parsing because the lengths are known only once the copy is filled.
  if (std::string failure = ListTooLong(updated); !failure.empty()) return failure;
  record = std::move(updated);
  return {};
}

}  // namespace

// The call order is the member order in the text, so moving a line changes the bytes of each horse
// written.
std::string ToText(const HorseData& record) {
  return JsonObjectWriter()
      .Int("horseID", record.horseID)
      .Int("horseClass", record.horseClass)
      .Text("horseName", record.horseName)
      .Bool("isMale", record.isMale)
      .Int("level", record.level)
      .Int("levelUpPoints", record.levelUpPoints)
      .Int("price", record.price)
      .Int("texture1", record.texture1)
      .Int("texture2", record.texture2)
      .Int("textureSpots1", record.textureSpots1)
      .Int("textureSpots2", record.textureSpots2)
      .Flags("spotsActive", record.spotsActive)
      .Int("patternId", record.patternId)
      .Bool("isOwned", record.isOwned)
      .Bool("isInPasture", record.isInPasture)
      .Bool("isAdult", record.isAdult)
      .Bool("isNursing", record.isNursing)
      .Bool("isSelected", record.isSelected)
      .Float("maxSpeed", record.maxSpeed)
      .Float("acceleration", record.acceleration)
      .Float("maxStamina", record.maxStamina)
      .Float("sprintForce", record.sprintForce)
      .Float("jumpForce", record.jumpForce)
      .Int("parentMaleID", record.parentMaleID)
      .Int("parentFemaleID", record.parentFemaleID)
      .Finish();
}

// A default index gives
// {"ownedHorsesCount":0,"ownedHorseIds":[],"currentMaxID":0,"shopHorses":0,"shopHorsesIds":[]}:
// empty lists are written as [] rather than left out.
std::string ToText(const OwnedHorses& record) {
  return JsonObjectWriter()
      .Int("ownedHorsesCount", record.ownedHorsesCount)
      .Ints("ownedHorseIds", record.ownedHorseIds)
      .Int("currentMaxID", record.currentMaxID)
      .Int("shopHorses", record.shopHorses)
      .Ints("shopHorsesIds", record.shopHorsesIds)
      .Finish();
}

std::string ReadText(std::string_view text, HorseData& record) {
  return ReadInto(text, record);
}

// The record's type selects the ReadMembers and ListTooLong overloads inside ReadInto, so a
// further record type needs both.
std::string ReadText(std::string_view text, OwnedHorses& record) {
  return ReadInto(text, record);
}

}  // namespace furlong::roster
