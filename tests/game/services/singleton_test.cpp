/*
 * Checks the lookup behind Singleton's Instance(): it uses an instance already in the world,
 * reports an error when there are two, creates a persistent one when there is none, and returns
 * null while the world shuts down. The found instance is cached per type, which is why the tests
 * do not share probe types. The log lines are checked as well as the pointers, since they tell
 * which path was taken.
 */
#include "game/services/singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {
namespace {

// One probe type per case, so that no case sees another's cached instance.
class Placed : public Singleton<Placed> {};
class Missing : public Singleton<Missing> {};
class Doubled : public Singleton<Doubled> {};
class Late : public Singleton<Late> {};
class Replaced : public Singleton<Replaced> {};

using SingletonTest = ServicesTest;

TEST_F(SingletonTest, UsesTheOneInTheSceneAndCachesIt) {
  auto& placed = world.CreateObject("Placer").AddComponent<Placed>();
  const engine::LogCapture log;
  EXPECT_EQ(Placed::Instance(), &placed);
  EXPECT_EQ(Placed::Instance(), &placed);
  EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Placer"));
  // Two calls but one line: the second answer came from the cache without another search.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SingletonTest, CreatesAPersistentObjectWhenNoneExists) {
  const engine::LogCapture log;
  Missing* created = Missing::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name, "~Missing");
  EXPECT_EQ(&created->gameObject().scene(), &world.persistentScene());
  EXPECT_TRUE(log.Contains(
      "[Singleton] An instance of Missing is needed in the scene, so '~Missing' was created with "
      "DontDestroyOnLoad."));
  // Loading a scene would end an object that belonged to the previous one, so getting the same
  // pointer back shows that the created object persists.
  Load("Other", [](engine::Scene&) {});
  EXPECT_EQ(Missing::Instance(), created);
}

TEST_F(SingletonTest, TwoInTheScenesAreAnErrorAndTheFirstIsUsed) {
  auto& first = world.CreateObject("First").AddComponent<Doubled>();
  world.CreateObject("Second").AddComponent<Doubled>();
  const engine::LogCapture log;
  EXPECT_EQ(Doubled::Instance(), &first);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopenning the scene might fix it.",
      engine::LogLevel::Error));
}

// Asks for the singleton from inside OnDestroy, while its world is being torn down, and stores the
// answer outside itself because the component is about to go.
class AskOnDestroy : public engine::Component {
 public:
  explicit AskOnDestroy(Late*& answer) : _answer(answer) {}

 protected:
  void OnDestroy() override { _answer = Late::Instance(); }

 private:
  // Refers to the caller's pointer, which must outlive this component.
  Late*& _answer;
};

TEST_F(SingletonTest, WhileTheWorldShutsDownItCreatesNothing) {
  // Starts as a non-null value that is never dereferenced, so the null check below passes only if
  // OnDestroy ran and stored null.
  Late* answer = reinterpret_cast<Late*>(this);
  const engine::LogCapture log;
  {
    // Declared before the world so that it is destroyed after it; the folder still exists while
    // the world shuts down at the end of this scope.
    testing_support::TempFolder run;
    auto other = std::make_unique<engine::World>(engine::WorldSettings{.dataFolder = run.Path()});
    other->CreateObject("asker").AddComponent<AskOnDestroy>(answer);
  }
  EXPECT_EQ(answer, nullptr);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Instance 'Late' already destroyed on application quit. Won't create again - "
      "returning null."));
}

// A scene change that ends the instance no longer blocks every later lookup.
TEST_F(SingletonTest, AnInstanceEndedByASceneChangeIsFoundAgainInTheNextScene) {
  Load("First", [](engine::Scene& scene) { scene.CreateObject("one").AddComponent<Replaced>(); });
  ASSERT_NE(Replaced::Instance(), nullptr);
  // The cached instance ended with the first scene, so the lookup has to search again and find
  // "two".
  Load("Second", [](engine::Scene& scene) { scene.CreateObject("two").AddComponent<Replaced>(); });
  ASSERT_NE(Replaced::Instance(), nullptr);
  EXPECT_EQ(Replaced::Instance()->gameObject().name, "two");
}

}  // namespace
}  // namespace furlong::services
