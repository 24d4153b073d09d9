/*
 * Switches objects that carry cameras on and off and checks that engine::ActiveCamera returns the
 * one still active in the hierarchy, or nullptr when none is.
 */
#include <gtest/gtest.h>

#include "engine/render.h"
#include "tests/engine/world_fixture.h"

namespace {

using CameraSwitching = WorldTest;

TEST_F(CameraSwitching, ActiveCameraFollowsTheObjectSwitchedOn) {
  auto& front = world.CreateObject("frontCam").AddComponent<engine::Camera>();
  auto& back = world.CreateObject("backCam").AddComponent<engine::Camera>();
  // With back off, front is the one active camera, so the expected answer does not depend on which
  // of two would win.
  back.gameObject().SetActive(false);
  EXPECT_EQ(engine::ActiveCamera(world), &front);

  front.gameObject().SetActive(false);
  back.gameObject().SetActive(true);
  EXPECT_EQ(engine::ActiveCamera(world), &back);

  back.gameObject().SetActive(false);
  EXPECT_EQ(engine::ActiveCamera(world), nullptr);

  // A camera under a group that is switched off is off too.
  auto& group = world.CreateObject("playerCams");
  auto& follow = world.CreateObject("leftCam", &group).AddComponent<engine::Camera>();
  EXPECT_EQ(engine::ActiveCamera(world), &follow);
  group.SetActive(false);
  EXPECT_EQ(engine::ActiveCamera(world), nullptr);
}

}  // namespace
