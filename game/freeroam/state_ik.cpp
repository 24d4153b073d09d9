/*
 * Sets the target and weights of each IK effector that has an entry in the targets array.
 */
#include "game/freeroam/state_ik.h"

namespace furlong::freeroam {

void StateIK::SetIk(bool status) {
  engine::FullBodyIk* body = ik.get();
  if (!body) return;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]) continue;
    engine::IkEffectorTarget& effector = body->effector(static_cast<engine::IkEffector>(i));
    effector.target = targets[i];
    // With status true and only EffectRotation set, the weights become 0 and 1.
    effector.positionWeight = status && EffectPostion ? 1.0f : 0.0f;
    effector.rotationWeight = status && EffectRotation ? 1.0f : 0.0f;
  }
}

}  // namespace furlong::freeroam
