#pragma once

#include <optional>
#include <string_view>

#include "app/music_synth.h"

namespace app {

// The sound of a game sound effect, made from the effect's clip name; nothing for a name that
// is no effect's. The same name always gives the same sound. The hooves are a loop of gallop
// strides; the other effects are heard once.
std::optional<Pcm> SynthesiseEffect(std::string_view clipName);

}  // namespace app
