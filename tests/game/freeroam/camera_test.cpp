/*
 * Feeds mouse axes to the camera manager and reads the result from the pivot it follows, then lets
 * focus shots take over the view. The pivot's local rotation holds yaw and pitch, and EulerDegrees
 * gives them from 0 to 360, so an upward pitch of 20 reads as 340. A focus shot takes control from
 * the player and must give it back, either by itself after its hold or through FocusEnd.
 */
#include <gtest/gtest.h>

#include "game/freeroam/camera_focus.h"
#include "game/freeroam/camera_manager.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::CameraFocus;
using furlong::freeroam::CameraManager;

class CameraTest : public FreeRoamFixture {
 protected:
  CameraManager& Cameras() const { return *CameraManager::Instance(); }
  engine::GameObject& Pivot() const { return *Cameras().FollowTarget; }
  float Yaw() const { return engine::EulerDegrees(Pivot().localRotation).y; }
  float Pitch() const { return engine::EulerDegrees(Pivot().localRotation).x; }
  CameraFocus& MakeFocus(bool endManually) {
    engine::GameObject& object = world.ActiveScene()->CreateObject("focus");
    engine::GameObject& shotObject = world.ActiveScene()->CreateObject("focusShot", &object);
    auto& shot = shotObject.AddComponent<engine::VirtualCamera>();
    auto& focus = object.AddComponent<CameraFocus>();
    focus.VirtualCameraFocus = &shot;
    focus.EndManually = endManually;
    // One frame lets the new components start before a test calls Focus.
    Frames(1);
    return focus;
  }
};

TEST_F(CameraTest, YawPerStepIsInputTimesTurnSpeed) {
  In().SetAxis("Mouse X", 0.5f);
  Frames(1);
  const float before = Yaw();
  // Calls a single step directly, so the change is exactly 0.5 * 1.5 = 0.75 degrees. Wrapping the
  // difference keeps that true when the yaw crosses from 359 to 0.
  Cameras().TickUpdate();
  EXPECT_NEAR(engine::WrapDegrees180(Yaw() - before), 0.5f * 1.5f, 1e-3f);
}

TEST_F(CameraTest, PitchStaysBetweenMinus20And40UnderHeldInput) {
  struct Row {
    float y;
    float pitch;
  };
  // Input 1 ends at 340, which is -20 degrees, and input -1 at 40. Three seconds of held input are
  // enough to reach either stop.
  const Row rows[] = {{1, 340}, {-1, 40}};
  for (const Row& row : rows) {
    In().SetAxis("Mouse Y", row.y);
    Seconds(3);
    EXPECT_NEAR(Pitch(), row.pitch, 1e-2f) << row.y;
  }
  // Angles over 180 count as negative: 200 is -160 and goes to the -20 stop, written 340, while
  // 100 goes to 40. Roll is set to zero even when the pitch is in range.
  EXPECT_EQ(CameraManager::ClampPivotAngles({200, 10, 5}).x, 340);
  EXPECT_EQ(CameraManager::ClampPivotAngles({100, 10, 5}).x, 40);
  EXPECT_EQ(CameraManager::ClampPivotAngles({30, 10, 5}), (engine::Vec3{30, 10, 0}));
}

TEST_F(CameraTest, WithoutControlTheAxesAreHeldAtZero) {
  In().SetAxis("Mouse X", 1);
  Frames(3);
  EXPECT_EQ(Cameras().MainCamera[0]->xAxis.inputValue, 1);
  Handler().CanControl = false;
  Frames(3);
  // The axis input must drop to zero though the mouse is still held at 1; otherwise the view would
  // go on turning during a dialogue or a shot.
  EXPECT_EQ(Cameras().MainCamera[0]->xAxis.inputValue, 0);
  EXPECT_EQ(Cameras().x, 0);
  const float still = Yaw();
  Frames(3);
  EXPECT_EQ(Yaw(), still);
}

TEST_F(CameraTest, ResetBackPutsTheOrbitBehindThePlayer) {
  PlaceAt({kFlatLane, 0, kLaneStart}, 120);
  Cameras().CameraResetBack();
  EXPECT_NEAR(Cameras().MainCamera[0]->xAxis.value, 120, 0.5f);
  EXPECT_NEAR(Yaw(), 120, 0.5f);
  PlaceAt({kFlatLane, 0, kLaneStart}, 250);
  Cameras().CameraResetBack();
  // The orbit axis runs from -180 to 180, so a heading of 250 is stored as 250 - 360 = -110.
  EXPECT_NEAR(Cameras().MainCamera[0]->xAxis.value, -110, 0.5f);
}

TEST_F(CameraTest, AFocusShotWinsAtPriority11AndReturnsControlAfterItsHold) {
  CameraFocus& focus = MakeFocus(false);
  focus.Focus();
  Frames(2);
  EXPECT_FALSE(Handler().CanControl);
  EXPECT_EQ(Cameras().CameraBrain->activeCamera(), focus.VirtualCameraFocus.get());
  // The hold is still on 5 s and two frames after Focus, and over 0.2 s later.
  Seconds(5.0);
  EXPECT_FALSE(Handler().CanControl);
  Seconds(0.2);
  EXPECT_TRUE(Handler().CanControl);
  EXPECT_EQ(Cameras().CameraBrain->activeCamera(), Cameras().MainCamera[0].get());
}

TEST_F(CameraTest, AManualShotStaysUntilFocusEnd) {
  CameraFocus& focus = MakeFocus(true);
  focus.Focus();
  // Eight seconds outlast the hold of a timed shot, so here nothing but FocusEnd can give control
  // back. It also deactivates the focus object.
  Seconds(8);
  EXPECT_FALSE(Handler().CanControl);
  focus.FocusEnd();
  Frames(2);
  EXPECT_TRUE(Handler().CanControl);
  EXPECT_FALSE(focus.gameObject().activeSelf());
}

TEST_F(CameraTest, TargetSetPlayerAimsInTheFirstFrameAGameManagerExists) {
  engine::GameObject& object = world.ActiveScene()->CreateObject("shot");
  auto& shot = object.AddComponent<engine::VirtualCamera>();
  object.AddComponent<furlong::freeroam::CameraTargetSetPlayer>();
  Frames(1);
  EXPECT_EQ(shot.follow.get(), &Character().m_Character->gameObject());
  EXPECT_EQ(shot.lookAt.get(), &Character().m_Character->gameObject());
}

}  // namespace
}  // namespace freeroam_test
