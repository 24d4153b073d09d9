#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ui.h"

namespace furlong::frontend {

// One JSON object of a content file with the dotted path it sits at, so that every fault names
// the file and the entry ("colors[2].price"). Each reader throws std::runtime_error at the
// first fault.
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

}  // namespace furlong::frontend
