#pragma once

#include "engine/particles.h"

namespace furlong::freeroam {

// The character's effects.
class CharacterFx : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> SwimParticle;
};

}  // namespace furlong::freeroam
