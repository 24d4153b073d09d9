#pragma once

#include <string_view>

#include "engine/ui.h"

namespace scenes::freeroam_look {

// The meshes the free-roam level's renderers name; the window builds each one to fit the
// object's size, and draws a name it does not know as a box.
inline constexpr std::string_view kBoxMesh = "box";
// Drawn from the object's heightfield collider, so what shows is what the feet stand on.
inline constexpr std::string_view kGroundMesh = "heightfield";
inline constexpr std::string_view kTreeMesh = "tree";
inline constexpr std::string_view kBarnMesh = "barn";
inline constexpr std::string_view kFenceMesh = "fence";
inline constexpr std::string_view kBaleMesh = "bale";
inline constexpr std::string_view kJettyMesh = "jetty";
inline constexpr std::string_view kWaterMesh = "water";
// A person of the level, drawn as a figure like the stable hand in the renderer's colour.
inline constexpr std::string_view kFigureMesh = "figure";

// The bones the stable hand's clips pose, children of the object with its animator.
inline constexpr std::string_view kLeftLegBone = "LeftLeg";
inline constexpr std::string_view kRightLegBone = "RightLeg";
inline constexpr std::string_view kLeftArmBone = "LeftArm";
inline constexpr std::string_view kRightArmBone = "RightArm";

// The animator's parameter that says the hand swims, and the clip its limbs swim with; the
// window plays that clip itself while the parameter holds.
inline constexpr std::string_view kSwimParameter = "Swim";
inline constexpr std::string_view kSwimClip = "Swim";

// The stable hand's clothes.
inline constexpr engine::Color kShirt{0.28f, 0.47f, 0.7f, 1};
inline constexpr engine::Color kTrousers{0.42f, 0.33f, 0.22f, 1};
inline constexpr engine::Color kBoots{0.2f, 0.14f, 0.1f, 1};
inline constexpr engine::Color kSkin{0.93f, 0.74f, 0.6f, 1};
inline constexpr engine::Color kHat{0.9f, 0.78f, 0.42f, 1};
inline constexpr engine::Color kHatBand{0.55f, 0.2f, 0.16f, 1};

// The props' second colours.
inline constexpr engine::Color kLeaves{0.27f, 0.52f, 0.24f, 1};
inline constexpr engine::Color kLeavesLight{0.4f, 0.64f, 0.3f, 1};
inline constexpr engine::Color kRoof{0.36f, 0.33f, 0.32f, 1};
inline constexpr engine::Color kTrim{0.94f, 0.92f, 0.86f, 1};
inline constexpr engine::Color kBank{0.48f, 0.38f, 0.25f, 1};
// The water's surface over its floor, and the rings a swimmer leaves on it.
inline constexpr engine::Color kWaterTint{0.55f, 0.8f, 1.0f, 0.62f};
inline constexpr engine::Color kRipple{0.92f, 0.97f, 1.0f, 0.7f};

}  // namespace scenes::freeroam_look
