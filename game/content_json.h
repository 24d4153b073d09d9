#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui.h"

namespace furlong {

// Reading the content files we author. Every fault throws std::runtime_error in one form,
// "<file>: <entry>: <problem>", the entry being the dotted path of the value at fault
// ("tiers[0].races[1].trackLength"):
//   <file>: <entry>: missing member
//   <file>: <entry>: unknown member
//   <file>: <entry>: must be <what it must be>
// Faults of the file as a whole leave the entry out ("<file>: cannot be read").

// The bounds a number must keep, and how errors say them.
struct NumberRange {
  double min = 0;
  double max = 0;
  // Whether min itself lies outside.
  bool aboveMin = false;
  const char* text = "";
};

inline constexpr double kFloatMax = std::numeric_limits<float>::max();
inline constexpr NumberRange kAboveZero{0, kFloatMax, true, "a number above 0"};
inline constexpr NumberRange kFromZero{0, kFloatMax, false, "a number from 0 up"};
inline constexpr NumberRange kAnyNumber{-kFloatMax, kFloatMax, false, "a number"};

inline constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

// One value of a content file and the dotted path it sits at.
class ContentEntry {
 public:
  ContentEntry(const std::filesystem::path& file, const nlohmann::json& value, std::string path);

  // Checks that this is an object holding no member beyond `known`.
  void Expect(std::initializer_list<std::string_view> known) const;
  void Expect(std::span<const std::string_view> known) const;

  ContentEntry Member(std::string_view name) const;
  // The member when this object holds it, for members that may be left out.
  std::optional<ContentEntry> Find(std::string_view name) const;

  // Checks that this is a list of minCount to maxCount entries; returns how many it holds.
  size_t List(size_t minCount, size_t maxCount = kNoLimit) const;
  ContentEntry Element(size_t index) const;
  // Every entry of a list of minCount to maxCount entries, each read by `read`, in order.
  template <class Read>
  auto Elements(Read read, size_t minCount, size_t maxCount = kNoLimit) const;

  // A text that is not empty.
  std::string Text() const;
  // Any text, the empty one too.
  std::string AnyText() const;
  // true or false.
  bool Flag() const;
  // A whole number from 0 up that fits an int32_t.
  int32_t Whole() const;
  // Any whole number that fits an int32_t.
  int32_t Integer() const;
  double Number(const NumberRange& range) const;
  // A colour written #rrggbb, fully opaque.
  engine::Color Colour() const;

  // Throws the content error "<file>: <entry>: <problem>" for this entry.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  std::string PathOf(std::string_view member) const;
  void RequireObject() const;

  const std::filesystem::path& _file;
  const nlohmann::json& _value;
  std::string _path;
};

// A content file read whole; a file that cannot be read or parsed, or holds anything but one
// JSON object, is a content error.
class ContentFile {
 public:
  explicit ContentFile(std::filesystem::path file);
  ContentFile(const ContentFile&) = delete;
  ContentFile& operator=(const ContentFile&) = delete;

  // The file's top-level object; its members' paths are their names.
  ContentEntry Root() const { return {_file, _json, ""}; }

 private:
  std::filesystem::path _file;
  nlohmann::json _json;
};

template <class Read>
auto ContentEntry::Elements(Read read, size_t minCount, size_t maxCount) const {
  std::vector<std::invoke_result_t<Read, const ContentEntry&>> values;
  const size_t count = List(minCount, maxCount);
  for (size_t i = 0; i < count; ++i) values.push_back(std::invoke(read, Element(i)));
  return values;
}

}  // namespace furlong
