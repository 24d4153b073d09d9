#pragma once

#include "tests/support/scene_fixture.h"

// The shared scene fixture, for the engine's own tests: they build their objects by hand.
class WorldTest : public testing_support::SceneFixture {};
