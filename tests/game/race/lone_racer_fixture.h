/*
 * Sets up a world with one track and lets a test add racers to it, tune them and step time by
 * hand. AddRacer returns references to the parts a test reads or changes, and Steps moves all of
 * them together through the shared world. Starting the race and setting maxStartingSpeed are left
 * to the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/path.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/race/racer.h"
#include "game/race/racer_detector.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {

// Racers on a long straight track and nothing else, stepped one physics step per frame. Each
// racer is built as the race scene builds one: a cart, and on it the horse object with its
// sensor box, its sensor, the racer and the horse's and jockey's animators.
class LoneRacerTest : public ::testing::Test {
 protected:
  static constexpr double kStep = engine::Clock::kFixedDeltaTime;
  static constexpr int kSensorLayer = 9;

  // Holds references to objects that the world owns, so it can be copied freely but must not be
  // used once those objects are gone.
  struct Built {
    Racer& racer;
    engine::DollyCart& cart;
    engine::Animator& horse;
    engine::Animator& jockey;
  };

  LoneRacerTest() {
    world.RegisterScene("Track", [](engine::Scene&) {});
    world.LoadScene("Track");
    track = &world.CreateObject("track").AddComponent<engine::Path>();
    track->SetWaypoints({{0, 0, 0}, {0, 0, 100}}, false);
  }

  // The cart carries the racer along the track while the racer's own local x is its lane, so the
  // two change independently; negative lanes lie to the left. Tests compute with the numbers set
  // here: at strafeSpeed 0.05, one step of 0.02 s shifts the lane by 0.001.
  Built AddRacer(const std::string& name, float lane, float position, bool isAI = false) {
    auto& cartObject = world.CreateObject(name + "Cart");
    auto& cart = cartObject.AddComponent<engine::DollyCart>();
    cart.path = track;
    cart.position = position;
    auto& object = world.CreateObject(name, &cartObject);
    object.localPosition = {lane, 0, 0};
    object.layer = kSensorLayer;
    auto& box = object.AddComponent<engine::Collider>();
    box.shape = engine::ColliderShape::kBox;
    box.size = {0.02f, 0.03f, 0.05f};
    auto& racer = object.AddComponent<Racer>();
    racer.is_AI = isAI;
    racer.racerDollyCart = &cart;
    racer.racerMesh = &object;
    racer.maxSpeed = 40;
    racer.acceleration = 1;
    racer.maxStamina = 40;
    racer.staminaConsumptionRate = 5;
    racer.staminaRecoveryRate = 1;
    racer.sprintForce = 10;
    racer.breakingForce = 10;
    racer.speedMultiplier = 100;
    racer.strafeSpeed = 0.05f;
    auto& sensor = object.AddComponent<RacerDetector>();
    sensor.SetRacer(racer);
    sensor.detectionDistanceFront = 0.07f;
    sensor.detectionDistanceRight = 0.024f;
    sensor.detectionDistanceLeft = 0.024f;
    // The mask names the same layer the horse objects are put on above. Changing one without the
    // other would hide the racers from each other's sensors.
    sensor.opponentRacer = engine::LayerBit(kSensorLayer);
    racer.racerDetector = &sensor;
    auto& horse = world.CreateObject(name + "Horse", &object).AddComponent<engine::Animator>();
    auto& jockey = world.CreateObject(name + "Jockey", &object).AddComponent<engine::Animator>();
    racer.horseAnimator = &horse;
    racer.jockeyAnimator = &jockey;
    // Opponents get neither cameras nor a speed trail. The player's start inactive, so a test can
    // tell which of them the racer has switched on.
    if (!isAI) {
      for (auto* camera : {&racer.frontCam, &racer.leftCam, &racer.rightCam, &racer.backCam}) {
        auto& cameraObject = world.CreateObject(name + "Camera", &object);
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.SetActive(false);
        *camera = &cameraObject;
      }
      auto& trail = world.CreateObject(name + "Trail", &object);
      trail.SetActive(false);
      racer.speedTrail = &trail;
    }
    return {racer, cart, horse, jockey};
  }

  // One frame of exactly one physics step: the racer moves, then its sensor looks.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }

  // An unset reference counts as not active, so this also works for parts that a racer was built
  // without.
  static bool Active(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
  }
  static float Lane(const Racer& racer) { return racer.gameObject().localPosition.x; }

  testing_support::TempFolder folder;
  engine::LogCapture log;
  // Declared after folder, whose path it takes, and after log. Members are destroyed in reverse
  // order, so both outlive the world.
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::Path* track = nullptr;
};

}  // namespace furlong::race
