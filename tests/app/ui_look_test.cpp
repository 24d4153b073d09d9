/*
 * Checks how a button's look follows the pointer and its interactable state, and the small
 * calculations that turn looks, sliders and colours into what is drawn. The button tests share one
 * demo world and one pointer, so each pointer call builds on the ones before it. The look is
 * worked out afresh from a visit of the UI each time it is asked for.
 */
#include <gtest/gtest.h>

#include "app/ui_look.h"
#include "tests/app/demo_world.h"

namespace {

using app::ButtonLook;

// Looks of the demo's buttons as the pointer moves over them and holds them.
class ButtonLooks : public testing::Test {
 protected:
  ButtonLook LookOfButton(const char* name) {
    const auto* button = world.FindObject(name)->GetComponent<engine::Button>();
    ButtonLook look = ButtonLook::Normal;
    // The look starts as Normal, so without this flag a button the visit never reached would pass
    // for one at rest.
    bool visited = false;
    engine::VisitUi(world, engine::kCanvasSize, [&](const engine::UiVisit& visit) {
      if (&visit.object != &button->gameObject()) return;
      look = app::LookOf(*button, visit, pointer);
      visited = true;
    });
    EXPECT_TRUE(visited) << name;
    return look;
  }
  engine::Vec2 CentreOf(const char* name) {
    return world.FindObject(name)
        ->GetComponent<engine::UiRect>()
        ->Resolve(engine::kCanvasSize)
        .Center();
  }

  // Members are initialised in this order: world refers into demo, and pointer is built on world,
  // so demo has to come first.
  DemoWorld demo;
  engine::World& world = *demo.world;
  engine::UiPointer pointer{world};
};

TEST_F(ButtonLooks, FollowThePointer) {
  EXPECT_EQ(LookOfButton("countButton"), ButtonLook::Normal);
  pointer.Move(CentreOf("countButton"));
  EXPECT_EQ(LookOfButton("countButton"), ButtonLook::Hover);
  pointer.Down(CentreOf("countButton"));
  EXPECT_EQ(LookOfButton("countButton"), ButtonLook::Pressed);
  // No Up was sent, so the press still belongs to countButton. Away from the pointer it looks
  // Normal, and holdButton shows Hover, not Pressed.
  pointer.Move(CentreOf("holdButton"));
  EXPECT_EQ(LookOfButton("countButton"), ButtonLook::Normal);
  EXPECT_EQ(LookOfButton("holdButton"), ButtonLook::Hover);
}

TEST_F(ButtonLooks, ANonInteractableButtonLooksDisabledEvenUnderThePointer) {
  pointer.Move(CentreOf("disabledButton"));
  EXPECT_EQ(LookOfButton("disabledButton"), ButtonLook::Disabled);
}

TEST_F(ButtonLooks, AGroupThatIsNotInteractableDisablesTheButtonsInIt) {
  world.FindObject("fadedGroup")->GetComponent<engine::Group>()->interactable = false;
  EXPECT_EQ(LookOfButton("fadedButton"), ButtonLook::Disabled);
}

TEST(ButtonFill, EachLookTakesItsColour) {
  engine::ButtonColors colors;
  colors.normal = {0.1f, 0, 0, 1};
  colors.hover = {0.2f, 0, 0, 1};
  colors.pressed = {0.3f, 0, 0, 1};
  colors.disabled = {0.4f, 0, 0, 1};
  EXPECT_EQ(app::ButtonFill(colors, ButtonLook::Normal), colors.normal);
  EXPECT_EQ(app::ButtonFill(colors, ButtonLook::Hover), colors.hover);
  EXPECT_EQ(app::ButtonFill(colors, ButtonLook::Pressed), colors.pressed);
  EXPECT_EQ(app::ButtonFill(colors, ButtonLook::Disabled), colors.disabled);
}

TEST(SliderFraction, SpansTheRangeAndSurvivesAnEmptyOne) {
  engine::Slider slider;
  engine::InitializeSlider(slider, 0, 50, 20);
  // 20 of the way from 0 to 50 is 20 / 50 = 0.4.
  EXPECT_FLOAT_EQ(app::SliderFraction(slider), 0.4f);
  engine::InitializeSlider(slider, 10, 20, 20);
  EXPECT_FLOAT_EQ(app::SliderFraction(slider), 1.0f);
  // With both ends at 5 the division would be 0 / 0; the expected answer is 0, not NaN.
  engine::InitializeSlider(slider, 5, 5, 5);
  EXPECT_FLOAT_EQ(app::SliderFraction(slider), 0.0f);
}

TEST(Colours, MultiplyAndFade) {
  EXPECT_EQ(app::Multiply({0.5f, 1, 0.25f, 1}, {0.5f, 0.5f, 1, 0.5f}),
            (engine::Color{0.25f, 0.5f, 0.25f, 0.5f}));
  // Only alpha is scaled, 0.8 * 0.5 = 0.4; the colour channels keep their values.
  EXPECT_EQ(app::Faded({1, 1, 1, 0.8f}, 0.5f), (engine::Color{1, 1, 1, 0.4f}));
}

}  // namespace
