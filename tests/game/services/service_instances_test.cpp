/*
 * Checks that the ad and analytics services each keep a single instance while scenes come and go.
 * The first one created becomes the instance and lives in the persistent scene, so loading another
 * scene does not end it. A copy that arrives later removes itself together with its object, and
 * Instance() keeps returning the first.
 */
#include <gtest/gtest.h>

#include "game/services/adds_calling.h"
#include "game/services/analytics/vel_analytics.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

// Adds each comparison as 0 or 1, so copies with the same name are all counted.
int CountObjects(const engine::World& world, std::string_view name) {
  int count = 0;
  world.ForEachObject([&](engine::GameObject& object) { count += object.name == name; });
  return count;
}

// Puts both services on one object, so a surviving copy of either would show as a second
// "Services" object.
void BuildServices(engine::Scene& scene) {
  auto& services = scene.CreateObject("Services");
  services.AddComponent<AddsCalling>();
  services.AddComponent<VelAnalytics>();
}

using ServiceInstances = ServicesTest;

TEST_F(ServiceInstances, NoInstanceBeforeAnyServiceExists) {
  EXPECT_EQ(AddsCalling::Instance(), nullptr);
  EXPECT_EQ(VelAnalytics::Instance(), nullptr);
}

TEST_F(ServiceInstances, FirstCreatedWinsAndOutlivesLaterScenesThatBringCopies) {
  Load("Splash", BuildServices);
  AddsCalling* ads = AddsCalling::Instance();
  VelAnalytics* analytics = VelAnalytics::Instance();
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(&ads->gameObject().scene(), &world.persistentScene());

  Load("MainMenu", BuildServices);
  EXPECT_EQ(AddsCalling::Instance(), ads);
  EXPECT_EQ(VelAnalytics::Instance(), analytics);
  EXPECT_EQ(CountObjects(world, "Services"), 1);

  // Returning to the first scene runs its builder again, so copies turn up here too.
  Load("Splash", BuildServices);
  EXPECT_EQ(AddsCalling::Instance(), ads);
  EXPECT_EQ(CountObjects(world, "Services"), 1);
}

TEST_F(ServiceInstances, ServicesOnSeparateObjectsEachPersist) {
  Load("Splash", [](engine::Scene& scene) {
    scene.CreateObject("AddsCalling").AddComponent<AddsCalling>();
    scene.CreateObject("VelAnalytics").AddComponent<VelAnalytics>();
  });
  Load("MainMenu", [](engine::Scene& scene) { scene.CreateObject("Menu"); });

  ASSERT_NE(AddsCalling::Instance(), nullptr);
  ASSERT_NE(VelAnalytics::Instance(), nullptr);
  EXPECT_EQ(AddsCalling::Instance()->gameObject().name, "AddsCalling");
  EXPECT_EQ(VelAnalytics::Instance()->gameObject().name, "VelAnalytics");
  // Shows that the second scene was really built, so the services did outlive a scene change.
  EXPECT_EQ(CountObjects(world, "Menu"), 1);
}

TEST_F(ServiceInstances, ACopyAddedBesideTheRunningServiceRemovesItself) {
  Load("Splash", BuildServices);
  AddsCalling* ads = AddsCalling::Instance();

  auto& copy = world.CreateObject("Copy");
  copy.AddComponent<AddsCalling>();
  // The copy is expected to be gone only after a frame has run.
  world.Frame(kFrame);

  EXPECT_EQ(AddsCalling::Instance(), ads);
  EXPECT_EQ(CountObjects(world, "Copy"), 0);
}

}  // namespace
}  // namespace furlong::services
