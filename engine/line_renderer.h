#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/ui.h"

namespace engine {

// The material float a line's opacity is read from.
inline constexpr std::string_view kAlphaProperty = "_Alpha";

// Colours along a line, 0 at its start to 1 at its end: the colour keys blend in turn, and so
// do the alpha keys, each held flat before its first key and after its last. Without keys it
// is opaque white.
struct Gradient {
  struct ColorKey {
    Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  Color Evaluate(float time) const;
};

// How the line's texture lies along it.
enum class LineTextureMode { kStretch, kTile, kDistributePerSegment, kRepeatPerSegment };
// Which way a line's ribbon faces: toward the camera, or along its object's +Z (a line turned
// 90 degrees about x then lies flat on the ground).
enum class LineAlignment { kView, kTransformZ };

// A ribbon through points, drawn with its first material. Its width runs from startWidth at
// the first point to endWidth at the last.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  float startWidth = 1;
  float endWidth = 1;
  Gradient colorGradient;
  LineTextureMode textureMode = LineTextureMode::kStretch;
  LineAlignment alignment = LineAlignment::kView;
  // World positions, or positions in the object's frame.
  bool useWorldSpace = true;
  bool castShadows = true;
  bool receiveShadows = true;

  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  size_t positionCount() const { return positions.size(); }
  // The ribbon's width at a share 0 to 1 of the way along it.
  float WidthAt(float share) const { return LerpFloat(startWidth, endWidth, Clamp01(share)); }
  // The opacity the renderer draws with: the first material's "_Alpha", 1 while it has none.
  float Alpha() const;
};

}  // namespace engine
