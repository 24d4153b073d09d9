#pragma once

#include <array>
#include <cstddef>

#include "engine/ik.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::freeroam {

// Points a character's full-body IK effectors at this action's targets while switched on.
class StateIK : public engine::Component {
 public:
  engine::Ref<engine::FullBodyIk> ik;
  // Indexed by engine::IkEffector; an empty target leaves its effector alone.
  std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(engine::IkEffector::kCount)>
      targets;
  bool EffectPostion = true;
  bool EffectRotation = true;

  // On: each targeted effector reaches for its target with weight 1 where the flags allow;
  // off: weights 0.
  void SetIk(bool status);
};

}  // namespace furlong::freeroam
