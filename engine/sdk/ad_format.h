#pragma once

namespace engine::sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

// Where a view ad sits on the screen.
enum class AdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

}  // namespace engine::sdk
