#pragma once

#include <string_view>

namespace furlong::services {

// The three service wrappers every screen controller offers, written once: a controller derives
// from this beside engine::Component. Each swallows every failure, a missing service included,
// so a screen behaves the same with or without services. A screen that gates its ads hides
// Ads() with its own and calls ScreenServices::Ads() once the gate passes.
class ScreenServices {
 public:
  void Ads();
  void AdsRewarded();
  void Analytics(std::string_view msg);

 protected:
  ~ScreenServices() = default;
};

}  // namespace furlong::services
