#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs.h"

namespace furlong::progress {

// A key of the preference store: its exact name and the default that its readers pass.
struct PrefKey {
  std::string_view name;
  int32_t defaultValue = 0;
  friend constexpr bool operator==(const PrefKey&, const PrefKey&) = default;
};

// A key whose name is built at run time from its parts, so it owns its text.
struct ComposedKey {
  std::string name;
  int32_t defaultValue = 0;
  friend bool operator==(const ComposedKey&, const ComposedKey&) = default;
};

template <class Key>
concept StoreKey = std::same_as<Key, PrefKey> || std::same_as<Key, ComposedKey>;

// The stored value, or the key's default when it was never written.
template <StoreKey Key>
int32_t Read(const engine::Prefs& prefs, const Key& key) {
  return prefs.GetInt(key.name, key.defaultValue);
}

// Stores the value; the store writes it through to disk at once.
template <StoreKey Key>
void Write(engine::Prefs& prefs, const Key& key, int32_t value) {
  prefs.SetInt(key.name, value);
}

// A flag counts as set only when it holds exactly 1.
template <StoreKey Key>
bool IsSet(const engine::Prefs& prefs, const Key& flag) {
  return Read(prefs, flag) == 1;
}

template <StoreKey Key>
void SetFlag(engine::Prefs& prefs, const Key& flag) {
  Write(prefs, flag, 1);
}

}  // namespace furlong::progress
