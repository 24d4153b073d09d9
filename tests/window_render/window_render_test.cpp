// Draws small worlds through the real window and reads the frames back from OpenGL. Run under
// a virtual X server.
#include <gtest/gtest.h>

#include <memory>
#include <unordered_map>

#include "app/window/sdl_context.h"
#include "app/window/window_view.h"
#include "app/world_view.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/render.h"
#include "engine/ui_input.h"
#include "game/scene_names.h"
#include "scenes/free_roam_scene.h"
#include "scenes/side_view.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kRed{0.85f, 0.1f, 0.1f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};

class WindowRender : public testing::Test {
 protected:
  WindowRender() {
    auto opened = app::SdlContext::Open("Furlong test", 1280, 720);
    if (auto* problem = std::get_if<std::string>(&opened)) {
      ADD_FAILURE() << "no window: " << *problem;
      return;
    }
    context = std::move(std::get<std::unique_ptr<app::SdlContext>>(opened));
    world.textures().Add("red", {kRed, 0.1f});
    world.textures().Add("blue", {kBlue, 0.1f});
    auto drawn = app::WindowView::Open(*context, world, pointer);
    if (auto* problem = std::get_if<std::string>(&drawn)) {
      ADD_FAILURE() << "no view: " << *problem;
      return;
    }
    view = std::move(std::get<std::unique_ptr<app::WindowView>>(drawn));
  }

  engine::GameObject& AddHorse(const char* coat, Vec3 position) {
    auto& root = world.CreateObject(coat);
    root.localPosition = position;
    root.localRotation = scenes::SideViewFacing(false);
    auto material = std::make_shared<engine::Material>();
    material->SetTexture(engine::kMainTexSlot, coat);
    material->SetTexture(engine::kMatCapMaskSlot, coat);
    auto& body = world.CreateObject("Body", &root).AddComponent<engine::Renderer>();
    body.mesh = engine::kHorseBodyMesh;
    body.sharedMaterials = {material};
    return root;
  }

  engine::ImageData Frame() {
    view->Layout();
    const auto file = folder.Path() / "frame.png";
    const auto problem = view->Screenshot(file);
    EXPECT_FALSE(problem) << *problem;
    const auto bytes = engine::ReadFileBytes(file);
    EXPECT_TRUE(bytes);
    return bytes ? engine::DecodePng(*bytes).image : engine::ImageData{};
  }

  // The canvas pixel a world point lands on through the active camera.
  engine::Vec2 Projected(Vec3 point) {
    const auto scene = app::WorldView().See(world, engine::kCanvasSize);
    const engine::Mat4 clip = scene->projection * scene->view;
    const Vec3 ndc =
        clip.TransformPoint(point) * (1 / (clip.at(3, 0) * point.x + clip.at(3, 1) * point.y +
                                           clip.at(3, 2) * point.z + clip.at(3, 3)));
    return {(ndc.x + 1) / 2 * engine::kCanvasSize.x, (1 - ndc.y) / 2 * engine::kCanvasSize.y};
  }

  static Color Pixel(const engine::ImageData& image, engine::Vec2 at) {
    const size_t i =
        (static_cast<size_t>(at.y) * static_cast<size_t>(image.width) + static_cast<size_t>(at.x)) *
        4;
    return {image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f, image.pixels[i + 2] / 255.0f,
            1};
  }

  testing_support::TempFolder folder;
  std::unique_ptr<app::SdlContext> context;
  engine::World world{engine::WorldSettings{folder.Path(), 1}};
  engine::UiPointer pointer{world};
  std::unique_ptr<app::WindowView> view;
};

TEST_F(WindowRender, ANearHorseCoversAFarOneAndTheSkyShowsAroundThem) {
  ASSERT_TRUE(view);
  auto& camera = world.CreateObject("camera").AddComponent<engine::Camera>();
  camera.gameObject().localPosition = {0, 1.2f, -6};
  camera.viewDistance = 40;  // no fog on the far horse
  // The far one is drawn last, so that only depth can put the near one in front; its body lies
  // behind the near one's, its legs show between the near one's.
  AddHorse("red", {0, 0, 0});
  AddHorse("blue", {1.6f, 0, 6});
  const engine::ImageData frame = Frame();
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 720);

  std::unordered_map<uint32_t, size_t> colours;
  for (size_t i = 0; i + 4 <= frame.pixels.size(); i += 4)
    ++colours[static_cast<uint32_t>(frame.pixels[i] | frame.pixels[i + 1] << 8 |
                                    frame.pixels[i + 2] << 16)];
  EXPECT_GT(colours.size(), 64u) << "a blank or flat frame";

  // Where the far horse's hindquarters lie behind the near one's body, the near coat shows.
  const Color middle = Pixel(frame, Projected({1.1f, 1.25f, 6}));
  EXPECT_GT(middle.r, middle.b * 2) << middle.r << " " << middle.g << " " << middle.b;
  // The far coat shows where the near horse does not stand (the sky is blue too, but greener).
  size_t blue = 0;
  for (size_t i = 0; i + 4 <= frame.pixels.size(); i += 4) {
    const int r = frame.pixels[i], g = frame.pixels[i + 1], b = frame.pixels[i + 2];
    if (b > 3 * r && b > 2 * g) ++blue;
  }
  EXPECT_GT(blue, 300u);
  // Blue sky above the horses, where nothing else stands.
  const Color sky = Pixel(frame, {640, 20});
  EXPECT_GT(sky.b, sky.r + 0.2f) << sky.r << " " << sky.g << " " << sky.b;
}

TEST_F(WindowRender, AFullScreenPanelHidesTheWorld) {
  ASSERT_TRUE(view);
  world.CreateObject("camera").AddComponent<engine::Camera>().gameObject().localPosition = {0, 1.2f,
                                                                                            -6};
  AddHorse("red", {0, 0, 0});
  auto& panel = world.CreateObject("backdrop");
  panel.AddComponent<engine::UiRect>().layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
  panel.AddComponent<engine::Image>().color = {0.2f, 0.6f, 0.3f, 1};
  const engine::ImageData frame = Frame();
  const Color centre = Pixel(frame, {640, 360});
  EXPECT_NEAR(centre.r, 0.2f, 0.01f);
  EXPECT_NEAR(centre.g, 0.6f, 0.01f);
  EXPECT_NEAR(centre.b, 0.3f, 0.01f);
}

// The free-roam meadow as the player first sees it: sky above, the stable hand in its shirt
// in front of the pond, grass under it all.
TEST_F(WindowRender, TheMeadowShowsTheStableHandBeforeThePondUnderTheSky) {
  ASSERT_TRUE(view);
  world.RegisterScene(furlong::scene::kFreeRoam, scenes::BuildFreeRoam);
  world.RegisterScene(furlong::scene::kFreeRoamMeadow, scenes::BuildFreeRoamMeadow);
  world.LoadScene(furlong::scene::kFreeRoam);
  for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60);
  const engine::ImageData frame = Frame();

  std::unordered_map<uint32_t, size_t> colours;
  for (size_t i = 0; i + 4 <= frame.pixels.size(); i += 4)
    ++colours[static_cast<uint32_t>(frame.pixels[i] | frame.pixels[i + 1] << 8 |
                                    frame.pixels[i + 2] << 16)];
  EXPECT_GT(colours.size(), 64u) << "a blank or flat frame";
  const Color sky = Pixel(frame, {640, 100});
  EXPECT_GT(sky.b, sky.r + 0.2f) << sky.r << " " << sky.g << " " << sky.b;
  const Color grass = Pixel(frame, {400, 700});
  EXPECT_GT(grass.g, grass.r + 0.1f) << grass.r << " " << grass.g << " " << grass.b;
  EXPECT_GT(grass.g, grass.b + 0.1f) << grass.r << " " << grass.g << " " << grass.b;
  const engine::GameObject& spine = *world.FindObject("Spine");
  const Color shirt = Pixel(frame, Projected(spine.WorldPosition() + Vec3{0, 0.15f, 0}));
  EXPECT_GT(shirt.b, shirt.r + 0.2f) << shirt.r << " " << shirt.g << " " << shirt.b;
  const engine::GameObject& pond = *world.FindObject("pondWater");
  const Color water = Pixel(frame, Projected(pond.WorldPosition() + Vec3{-3, 0.05f, 0}));
  EXPECT_GT(water.b, water.g) << water.r << " " << water.g << " " << water.b;
  EXPECT_GT(water.b, water.r + 0.2f) << water.r << " " << water.g << " " << water.b;
}

}  // namespace
