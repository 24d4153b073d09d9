#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/ui.h"

namespace furlong::frontend {

// The colour panel's picture of the preview jockey. The canvas draws images, not models, so
// after every frame the picture's silks take the colour of the preview model's material.
class JockeyPreview : public engine::Component {
 public:
  std::shared_ptr<engine::Material> material;
  std::vector<engine::Ref<engine::Image>> silks;

 protected:
  void LateUpdate() override;
};

}  // namespace furlong::frontend
