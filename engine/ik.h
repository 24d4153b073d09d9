#pragma once

#include <array>
#include <cstddef>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {

enum class IkEffector {
  kBody,
  kLeftShoulder,
  kRightShoulder,
  kLeftHand,
  kRightHand,
  kLeftFoot,
  kRightFoot,
  kCount
};

// Where one effector reaches for and how strongly: a weight of 0 leaves the pose to the
// animation, 1 puts the effector on its target.
struct IkEffectorTarget {
  Ref<GameObject> target;
  float positionWeight = 0;
  float rotationWeight = 0;
};

// The full-body IK of a humanoid: its effectors' targets and weights. Headless keeps only this
// state; the window poses the figure from it.
class FullBodyIk : public Component {
 public:
  IkEffectorTarget& effector(IkEffector which) { return _effectors[static_cast<size_t>(which)]; }
  const IkEffectorTarget& effector(IkEffector which) const {
    return _effectors[static_cast<size_t>(which)];
  }

 private:
  std::array<IkEffectorTarget, static_cast<size_t>(IkEffector::kCount)> _effectors;
};

}  // namespace engine
