#pragma once

#include <string_view>

#include "engine/animator.h"
#include "engine/math.h"
#include "game/content_json.h"
#include "game/freeroam/content_values.h"
#include "game/freeroam/grounder.h"

namespace furlong::freeroam {

struct ControllerSettings;
struct FollowerContent;

// Readers of the free-roam content files' shared shapes; each throws the content error.
using content::Float;
using content::ReadVec3;
float Member(const ContentEntry& entry, std::string_view name,
             const NumberRange& range = kAnyNumber);
engine::Vec2 ReadVec2(const ContentEntry& entry);
ControllerSettings ReadController(const ContentEntry& entry);
// A capsule's radius, height and bottom; the bottom must lie above the controller's ground check.
void ReadCapsule(const ContentEntry& entry, const ControllerSettings& controller, float& radius,
                 float& height, float& bottom);
Grounder ReadGrounder(const ContentEntry& entry);
engine::AnimationState ReadState(const ContentEntry& entry);
FollowerContent ReadFollower(const ContentEntry& entry);

}  // namespace furlong::freeroam
