// With the in-house top banner up, no control of any scene lies beneath it, in windows of any
// shape: the scenes lay out below the band the banner keeps.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/horse_record.h"
#include "tests/support/scene_fixture.h"

namespace {

// The canvases of a 16:9, a 4:3 and an ultra-wide window before the banner's band.
constexpr engine::Vec2 kWindowCanvases[] = {{1280, 720}, {1280, 960}, {2560, 720}};
// The banner comes up seven seconds after the first scene starts.
constexpr double kBannerSeconds = 7.2;
constexpr double kStartUpSeconds = 0.6;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool IsControl(const engine::GameObject& object) {
  return object.GetComponent<engine::Button>() || object.GetComponent<engine::Slider>() ||
         object.GetComponent<engine::Label>();
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const auto* parent = object.parent(); parent; parent = parent->parent())
    path = parent->name + "/" + path;
  return path;
}

class BannerClearance : public testing_support::SceneFixture {
 protected:
  BannerClearance() { scenes::RegisterAllScenes(world); }

  const engine::UiRect& Banner() {
    return *world.persistentScene().Find("TopBannerWindow")->GetComponent<engine::UiRect>();
  }

  // Every control of the loaded scenes, shown now or not, that the banner would cover.
  std::vector<std::string> CoveredControls() {
    std::vector<std::string> covered;
    for (const engine::Vec2 windowCanvas : kWindowCanvases) {
      const engine::Vec2 canvas = engine::FitCanvas(windowCanvas, world.topBand());
      const engine::Rect banner = Banner().Resolve(canvas);
      for (const auto& scene : world.loadedScenes())
        for (const auto& object : scene->objects()) {
          const auto* rect = object ? object->GetComponent<engine::UiRect>() : nullptr;
          if (rect && IsControl(*object) && Overlap(rect->Resolve(canvas), banner))
            covered.push_back(scene->name() + ": " + PathOf(*object));
        }
    }
    return covered;
  }
};

TEST_F(BannerClearance, NoSceneHasAControlUnderTheTopBanner) {
  // The race needs a horse to race with.
  Own({testing_support::HorseRecord("Lucky Clover")});
  world.LoadScene(furlong::scene::kSplash);
  Seconds(kBannerSeconds);
  ASSERT_TRUE(world.persistentScene().Find("TopBannerWindow")->activeSelf());
  ASSERT_FLOAT_EQ(world.topBand(), 90);

  for (const std::string_view name : scenes::SceneNames()) {
    const std::string scene(name);
    SCOPED_TRACE(scene);
    if (SceneName() != scene) world.LoadScene(scene);
    Seconds(kStartUpSeconds);
    ASSERT_EQ(SceneName(), scene);
    EXPECT_EQ(CoveredControls(), std::vector<std::string>{});
  }
}

TEST_F(BannerClearance, TheScenesKeepTheirCanvasSizeBelowTheBandAndAllOfItWithout) {
  world.LoadScene(furlong::scene::kSplash);
  Seconds(kBannerSeconds);
  for (const engine::Vec2 windowCanvas : kWindowCanvases) {
    const engine::Rect area =
        engine::SceneArea(world, engine::FitCanvas(windowCanvas, world.topBand()));
    EXPECT_FLOAT_EQ(area.y, 90);
    EXPECT_FLOAT_EQ(area.width, windowCanvas.x);
    EXPECT_FLOAT_EQ(area.height, windowCanvas.y);
  }
  world.persistentScene().Find("TopBannerWindow")->SetActive(false);
  EXPECT_FLOAT_EQ(world.topBand(), 0);
  const engine::Rect area = engine::SceneArea(world, engine::kCanvasSize);
  EXPECT_FLOAT_EQ(area.x, 0);
  EXPECT_FLOAT_EQ(area.y, 0);
  EXPECT_FLOAT_EQ(area.width, engine::kCanvasSize.x);
  EXPECT_FLOAT_EQ(area.height, engine::kCanvasSize.y);
}

}  // namespace
