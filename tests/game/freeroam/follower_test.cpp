#include <gtest/gtest.h>

#include "engine/nav_mesh_agent.h"
#include "game/freeroam/ai_controller.h"
#include "game/freeroam/follower_coat.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::AS::AIController;

class FollowerTest : public FreeRoamFixture {
 protected:
  engine::GameObject& Horse() const { return *world.FindObject("followerHorse"); }
  AIController& Follower() const { return *Horse().GetComponent<AIController>(); }
  float Gap() const { return (Horse().WorldPosition() - Player().WorldPosition()).Length(); }
};

TEST_F(FollowerTest, Probe) {
  std::printf("horse %f %f %f player %f %f %f gap %f\n", Horse().WorldPosition().x,
              Horse().WorldPosition().y, Horse().WorldPosition().z, Player().WorldPosition().x,
              Player().WorldPosition().y, Player().WorldPosition().z, Gap());
  In().SetAxis("Vertical", 1);
  for (int i = 0; i < 12; ++i) {
    Seconds(0.5);
    std::printf("t %d horse %f %f %f player %f %f %f gap %f arrived %d v %f\n", i, Horse().WorldPosition().x,
                Horse().WorldPosition().y, Horse().WorldPosition().z, Player().WorldPosition().x,
                Player().WorldPosition().y, Player().WorldPosition().z, Gap(), Follower().Arrived(),
                Follower().agent->velocity().Length());
  }
  In().SetAxis("Vertical", 0);
  for (int i = 0; i < 8; ++i) {
    Seconds(0.5);
    std::printf("s %d horse %f %f %f gap %f arrived %d status %d corners %zu\n", i, Horse().WorldPosition().x,
                Horse().WorldPosition().y, Horse().WorldPosition().z, Gap(), Follower().Arrived(),
                static_cast<int>(Follower().agent->pathStatus()), Follower().agent->path().corners.size());
  }
  for (const auto& line : log.Lines()) std::printf("log %s\n", line.text.c_str());
}

}  // namespace
}  // namespace freeroam_test
