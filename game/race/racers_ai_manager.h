#pragma once

#include "engine/object.h"

namespace furlong::race {

// Holds the scene's place for the opponents' manager. Every decision lives in the racers.
class RacersAIManager : public engine::Component {};

}  // namespace furlong::race
