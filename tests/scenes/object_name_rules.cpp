/*
 * Collects breaches of the scene naming rules in two stages. Each object visited is sorted by its
 * name into decorative part, list element, stray brackets or plain name, and faults visible in
 * that name or among its siblings are noted at once. Indices are only counted meanwhile, because
 * gaps and uneven copies show only when the whole scene has been seen; Finish() then judges the
 * counts.
 */
#include "tests/scenes/object_name_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <string_view>

namespace scenes_test {
namespace {

// Fields that the controllers declare one by one with a number in the name; objects named after
// them, or after them with a suffix, carry that number.
constexpr std::array<std::string_view, 7> kNumberedFields{
    "race1Stars",     "race2Stars",          "race3Stars",           "rewardx2Text",
    "staminaSlider2", "studBreedPriceText2", "unlockStableSlot2Tut",
};

// "field", "field[i]" or "field[i]Suffix"; the index has no leading zero.
const std::regex kListElement(R"(([^\[\]]*)\[(0|[1-9][0-9]*)\]([^\[\]]*))");
const std::regex kDecorativePart(R"(part(0|[1-9][0-9]*))");

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const auto* parent = object.parent(); parent; parent = parent->parent())
    path = parent->name + "/" + path;
  return path;
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stem with the number of a declared field taken out.
std::string_view WithoutDeclaredNumber(std::string_view stem) {
  // Only the first match at the start is cut and the rest is still checked: "race1StarsSlot0"
  // leaves "Slot0", which fails.
  for (const std::string_view field : kNumberedFields)
    if (stem.starts_with(field)) return stem.substr(field.size());
  return stem;
}

// Indices seen for one list: each of 0 to n - 1, equally often.
bool NumberedFromZero(const std::map<size_t, int>& counts) {
  // The map runs in ascending order, so a gap shows as a mismatch: 0, 2 fails at 2. Index 0 seen
  // twice and 1 once also fails, as one copy is incomplete.
  size_t expected = 0;
  for (const auto& [index, count] : counts)
    if (index != expected++ || count != counts.begin()->second) return false;
  return true;
}

class Checker {
 public:
  void Visit(const engine::GameObject& object) {
    std::smatch match;
    // Parts come first, or "part0" would be reported for its number. They are counted per parent,
    // so each parent starts at 0.
    if (std::regex_match(object.name, match, kDecorativePart)) {
      ++_parts[object.parent()][std::stoul(match[1])];
    } else if (std::regex_match(object.name, match, kListElement)) {
      CheckWords(object, match[1].str(), match[3].str());
      // The suffix is part of the key, so "racerAI[0]Cart" is counted apart from "racerAI[0]".
      ++_lists[match[1].str() + "[]" + match[3].str()][std::stoul(match[2])];
    } else if (object.name.find_first_of("[]") != std::string::npos) {
      Report(object, "has brackets but is no \"field[i]\"");
    } else {
      CheckWords(object, object.name, "");
    }
    // Objects without a parent share the null key, so duplicates among them are found too.
    if (!_siblings[object.parent()].insert(object.name).second)
      Report(object, "shares its name with another child of its parent");
  }

  // Call once, after the last Visit(), as it appends to the stored problems.
  std::vector<std::string> Finish() {
    for (const auto& [list, counts] : _lists)
      if (!NumberedFromZero(counts)) _problems.push_back(list + ": not numbered 0 to n - 1");
    for (const auto& [parent, counts] : _parts)
      if (!NumberedFromZero(counts))
        _problems.push_back((parent ? PathOf(*parent) : "") + ": parts not numbered 0 to n - 1");
    return _problems;
  }

 private:
  void CheckWords(const engine::GameObject& object, std::string_view stem,
                  std::string_view suffix) {
    if (HasDigit(WithoutDeclaredNumber(stem)) || HasDigit(suffix))
      Report(object, "carries a number outside \"[i]\"");
  }

  void Report(const engine::GameObject& object, const std::string& why) {
    _problems.push_back(PathOf(object) + ": " + why);
  }

  std::map<std::string, std::map<size_t, int>> _lists;
  std::map<const engine::GameObject*, std::map<size_t, int>> _parts;
  std::map<const engine::GameObject*, std::set<std::string>> _siblings;
  std::vector<std::string> _problems;
};

}  // namespace

std::vector<std::string> ObjectNameProblems(const engine::Scene& scene) {
  Checker checker;
  for (const auto& object : scene.objects()) checker.Visit(*object);
  return checker.Finish();
}

}  // namespace scenes_test
