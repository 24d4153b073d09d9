/*
 * Drives engine::Input as a frame loop would: write a button or axis, read it back, then let
 * frames pass. A button's down and up edges must be gone after one frame, while held state and
 * axis values stay.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "tests/engine/world_fixture.h"

namespace {

class InputTest : public WorldTest {};

TEST_F(InputTest, ButtonEdgesLastOneFrameAsTheTableSays) {
  engine::Input& input = world.input();
  struct Row {
    const char* write;  // "down", "up", "tap" or "" for nothing
    bool held, down, up;
  };
  const Row rows[] = {{"down", true, true, false},
                      {"", true, false, false},
                      {"up", false, false, true},
                      {"tap", false, true, true},
                      {"", false, false, false}};
  for (const Row& row : rows) {
    const std::string write = row.write;
    if (write == "down") input.SetButton("Jump", true);
    if (write == "up") input.SetButton("Jump", false);
    // A tap shows both edges in one frame and does not read as held.
    if (write == "tap") input.Tap("Jump");
    EXPECT_EQ(input.GetButton("Jump"), row.held) << write;
    EXPECT_EQ(input.GetButtonDown("Jump"), row.down) << write;
    EXPECT_EQ(input.GetButtonUp("Jump"), row.up) << write;
    // Rows build on each other: this frame clears the edges, while held carries into the next row.
    Frames(1);
  }
}

TEST_F(InputTest, AxesClampAndReadZeroWhenNeverSet) {
  engine::Input& input = world.input();
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
  input.SetAxis("Horizontal", 3);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
  input.SetAxis("Vertical", -0.25f);
  Frames(2);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), -0.25f);
}

}  // namespace
