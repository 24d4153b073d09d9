#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace furlong::roster {

// Dresses a horse model in a horse's textures. Each renderer gets its own material instance, so
// models that start from one shared material can show different horses side by side.
class HorseMaterialChanges : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Renderer>> meshMain;
  std::vector<engine::Ref<engine::Renderer>> meshPattern;
  std::vector<engine::Ref<engine::Renderer>> meshTail;
  // One object per spot group, at least as many as a horse has spot flags.
  std::vector<engine::Ref<engine::GameObject>> patternSpots;

  // Body "_MainTex" and "_MatCapMask"; the tail's mask takes texture1.
  void UpdateColorMain(const std::string& texture1, const std::string& texture2);
  // Hides the spot object of every flag, set or not, then sets the pattern layer's two slots.
  void UpdateColorPattern(const std::vector<bool>& flags, const std::string& texture1,
                          const std::string& texture2);

 protected:
  void Start() override { TakeOwnMaterials(); }

 private:
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  void UpdateColorTail(const std::string& texture);
  // Also runs on the first recolouring when that comes before the start, so an early call
  // still dresses this model alone.
  void TakeOwnMaterials();

  Materials _mainBodyMaterial;
  Materials _patternMaterial;
  Materials _tailMaterial;
  bool _hasOwnMaterials = false;
};

}  // namespace furlong::roster
