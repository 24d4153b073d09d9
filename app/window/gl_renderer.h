#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/mesh_library.h"
#include "app/scene_view.h"

namespace app {

// A rectangle of the frame buffer in pixels, from its lower left corner as OpenGL counts.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

// Draws scene views with OpenGL 3.3: the opaque items with depth, the sky with its far hills
// where they leave it, then the transparent items far to near without writing depth. Meshes go to
// the GPU the first time they are drawn and again when their library revision changes. Needs a
// current context for its whole life.
class GlRenderer {
 public:
  // The renderer, or why its shaders do not build.
  static std::variant<std::unique_ptr<GlRenderer>, std::string> Open();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into the viewport, over what is there, after clearing its depth.
  void Draw(const SceneView& scene, const MeshLibrary& meshes, Viewport viewport);

 private:
  GlRenderer(uint32_t litProgram, uint32_t skyProgram);

  struct GpuMesh {
    uint32_t vertexArray = 0, vertices = 0, indices = 0;
    int32_t count = 0;
    uint32_t revision = 0;
    bool loaded = false;
  };
  struct LitUniforms {
    int32_t viewProjection, model, normalMatrix, palette, tint, shading, towardsSun, sun, skyLight,
        groundLight, eye, fogColour, fogStart, fogEnd;
  };
  struct SkyUniforms {
    int32_t inverseViewProjection, zenith, horizon, farHills, nearHills, ground;
  };

  const GpuMesh& Loaded(const MeshLibrary& meshes, MeshId id);
  void DrawSky(const SceneView& scene);
  void BeginLit(const SceneView& scene);
  void DrawItems(const SceneView& scene, const MeshLibrary& meshes,
                 const std::vector<DrawItem>& items, bool transparent);
  void DrawItem(const SceneView& scene, const MeshLibrary& meshes, const app::DrawItem& item,
                uint32_t& palette);

  uint32_t _lit = 0;
  uint32_t _sky = 0;
  uint32_t _emptyArray = 0;
  LitUniforms _litUniforms{};
  SkyUniforms _skyUniforms{};
  std::vector<GpuMesh> _meshes;
};

}  // namespace app
