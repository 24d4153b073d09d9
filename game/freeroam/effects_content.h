#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/line_renderer.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/ui.h"
#include "game/content_json.h"

namespace furlong::freeroam {

// The step triggers of one kind of feet: the bones that carry them, each with its sole's
// offset from the bone, and their sounds.
struct FeetContent {
  std::map<std::string, engine::Vec3> soles;
  float soleRadius = 0.1f;
  engine::Vec3 scale{1, 1, 1};
  std::vector<std::string> clips;
  std::vector<std::string> waterClips;
};

struct StepsContent {
  float volume = 0.2f;
  float wait = 0.2f;
  int32_t dustParticles = 30;
  float trackOffset = 0.0085f;
  float soundType = 1;
  engine::ParticleSettings tracks, dust, splash;
  FeetContent boots, hooves;
};

struct PathLineContent {
  float offset = 0.05f;
  float width = 0.5f;
  float time = 2;
  float alpha = 0.5f;
  float followSpeed = 5;
  engine::Color color;
  engine::LineTextureMode textureMode = engine::LineTextureMode::kStretch;
  engine::Gradient gradient;
  bool hasFollowTrail = true;
  engine::Color glowColor;
  engine::ParticleSettings trail;
  std::string trailClip;
};

StepsContent ReadSteps(const ContentEntry& entry);
PathLineContent ReadPathLine(const ContentEntry& entry);

}  // namespace furlong::freeroam
