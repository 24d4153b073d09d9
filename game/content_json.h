#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ui.h"

namespace furlong {

// Reading the content files we author. Every fault throws std::runtime_error that starts with
// the file's path and names the entry.

// Throws std::runtime_error: the file's path, then what is wrong with it.
[[noreturn]] void ContentError(const std::filesystem::path& file, std::string_view problem);

// The file's single top-level JSON object; a file that cannot be read or parsed, or holds
// anything else, is a content error.
nlohmann::json ReadContentObject(const std::filesystem::path& file);

// `"name"`, as entries are quoted in content errors.
std::string Quoted(std::string_view name);

// The first member of `object` not named in `known`, or nullptr when all are known.
const std::string* UnknownMember(const nlohmann::json& object,
                                 std::initializer_list<std::string_view> known);

bool IsNonEmptyText(const nlohmann::json& value);

// A whole number from 0 up that fits an int32_t.
std::optional<int32_t> WholeFromZero(const nlohmann::json& value);

// A colour written #rrggbb, fully opaque.
std::optional<engine::Color> HexColour(const nlohmann::json& value);

// One object of a content file and the place it sits at; faults read "<place> <problem>", and
// the file's own object is "the file" ("entry \"tiers\"[0] member \"races\" must be ...").
class ContentObject {
 public:
  ContentObject(const std::filesystem::path& file, const nlohmann::json& object, std::string place);

  void RejectUnknown(std::initializer_list<std::string_view> known) const;
  const nlohmann::json& Member(std::string_view name) const;
  ContentObject Child(std::string_view name) const;
  ContentObject Element(std::string_view list, size_t index) const;
  std::string Text(std::string_view name) const;
  int32_t Whole(std::string_view name) const;
  // A list of at least `minCount` entries.
  const nlohmann::json& List(std::string_view name, size_t minCount) const;

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  // The name children are placed under: the file's own members are entries.
  std::string Owner() const;

  const std::filesystem::path& _file;
  const nlohmann::json& _object;
  std::string _place;
};

// One JSON object of a content file with the dotted path it sits at, so that every fault names
// the file and the entry ("colors[2].price").
class ContentEntry {
 public:
  ContentEntry(const std::filesystem::path& file, const nlohmann::json& object, std::string path);

  // Rejects any member not named in `known`.
  void Expect(std::initializer_list<std::string_view> known) const;

  ContentEntry Object(std::string_view name) const;
  std::string Text(std::string_view name) const;
  int32_t Whole(std::string_view name) const;
  float NotNegative(std::string_view name) const;
  // A colour written #rrggbb, fully opaque.
  engine::Color Colour(std::string_view name) const;
  // A list whose length lies in [minCount, maxCount].
  const nlohmann::json& List(std::string_view name, size_t minCount, size_t maxCount) const;
  ContentEntry Element(std::string_view list, size_t index) const;
  std::string TextElement(std::string_view list, size_t index) const;

  [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;

 private:
  std::string Path(std::string_view name) const;
  const nlohmann::json& Member(std::string_view name) const;

  const std::filesystem::path& _file;
  const nlohmann::json& _object;
  std::string _path;
};

}  // namespace furlong
