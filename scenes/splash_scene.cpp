/*
 * Builds the opening screen and, with it, the objects for ads, analytics, notifications and sound.
 * The front-end content is loaded once and supplies the title, the tagline and the music clips.
 * The Splash component ties the screen together: it holds the loading bar, and the volume slider
 * reports its changes to it. It therefore has to exist before the volume control is built.
 */
#include "scenes/splash_scene.h"

#include "engine/audio.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/bgm_controller.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/splash.h"
#include "game/services/adds_calling.h"
#include "game/services/analytics/get_region.h"
#include "game/services/analytics/vel_analytics.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/notifications/app_notifications.h"
#include "game/services/notifications/notification_controller.h"
#include "game/services/notifications/vel_app_notifications.h"
#include "game/sound/sound_effects.h"
#include "game/sound/sound_settings.h"
#include "scenes/ad_service_objects.h"
#include "scenes/meadow_backdrop.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace ui;

void BuildAnalyticsObjects(engine::Scene& scene) {
  using namespace furlong::services;
  // The same component serves two objects; the role passed to its constructor tells them apart.
  scene.CreateObject("WebAnalyticsHits").AddComponent<WebAnalyticsHits>(HitRole::Main);
  scene.CreateObject("CrossPromoWebAnalyticsHits")
      .AddComponent<WebAnalyticsHits>(HitRole::CrossPromotion);
  scene.CreateObject("GetRegion").AddComponent<GetRegion>();
  auto& notifications =
      scene.CreateObject("NotificationController").AddComponent<NotificationController>();
  // The messages are loaded once, as the lambda is made, and kept inside it. Each notification
  // object set up by the template gets its own copy of them without another read.
  notifications.notificationTemplate =
      [messages = LoadAppNotifications(furlong::ContentFolder())](engine::GameObject& copy) {
        copy.AddComponent<VelAppNotifications>().messeges = messages;
      };
}

// The services and the music player move to the persistent scene as they start.
void BuildLongLivedObjects(engine::Scene& scene, const furlong::frontend::SplashContent& content) {
  scene.CreateObject("AddsCalling").AddComponent<furlong::services::AddsCalling>();
  BuildAdServiceObjects(scene);
  scene.CreateObject("VelAnalytics").AddComponent<furlong::services::VelAnalytics>();
  BuildAnalyticsObjects(scene);
  auto& music = scene.CreateObject("BGMController");
  music.AddComponent<engine::AudioSource>();
  music.AddComponent<furlong::frontend::BGMController>().clips = content.musicClips;
  scene.CreateObject("SoundEffects").AddComponent<furlong::sound::SoundEffects>();
}

void BuildVolumeControl(engine::Scene& scene, furlong::frontend::Splash& splash) {
  // Anchored to the bottom edge with its centre 190 above it, so the 110-high card spans 135 to
  // 245 above the edge. The loading text (78 to 114) and the bar (51 to 73) fit below it.
  auto& card = Panel(scene, nullptr, "volumePanel", AnchoredAt(0.5f, 1, 0, -190, 460, 110),
                     theme::kPanel, false);
  Text(scene, &card, "volumeLabel", TopLeft(0, 10, 460, 36), "Volume", 26);
  // Starts at the saved overall volume, so the handle shows the player's last setting. The
  // listener is added afterwards, so setting this first value cannot reach Splash.
  auto& slider = MakeSlider(scene, &card, "volumeSlider", TopLeft(40, 56, 380, 32), 0, 1,
                            furlong::sound::ReadVolumes(scene.world().prefs()).all);
  slider.onValueChanged.AddListener(
      [target = engine::Ref<furlong::frontend::Splash>(splash)](float value) {
        if (target) target->Sound(value);
      });
}

}  // namespace

void BuildSplash(engine::Scene& scene) {
  const auto content = furlong::frontend::LoadFrontendContent(furlong::ContentFolder());
  MeadowBackdrop(scene);
  TitleText(scene, "titleText", 150, 130, content.splash.title, 110);
  TitleText(scene, "taglineText", 290, 50, content.splash.tagline, 32);
  auto& splash = scene.CreateObject("splash").AddComponent<furlong::frontend::Splash>();
  BuildVolumeControl(scene, splash);
  Text(scene, nullptr, "splashLoadingText", AnchoredAt(0.5f, 1, 0, -96, 460, 36), "Loading...", 24,
       theme::kLightText);
  auto& bar =
      MakeSlider(scene, nullptr, "loadingBar", AnchoredAt(0.5f, 1, 0, -62, 460, 22), 0, 1, 0);
  // The bar is a slider that only shows progress from 0 to 1, so the player must not be able to
  // drag it.
  bar.interactable = false;
  splash.loadingBar = &bar;
  BuildLongLivedObjects(scene, content.splash);
}

}  // namespace scenes
