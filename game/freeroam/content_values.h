#pragma once

#include "engine/math.h"
#include "game/content_json.h"

// Values the free-roam content files share.
namespace furlong::freeroam::content {

float Float(const ContentEntry& entry, const NumberRange& range = kAnyNumber);
// A list of three numbers.
engine::Vec3 ReadVec3(const ContentEntry& entry);

}  // namespace furlong::freeroam::content
