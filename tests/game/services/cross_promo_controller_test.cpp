/*
 * Runs in-house promotion units against a loopback server and checks the whole path from
 * descriptor to screen. A unit downloads a JSON list of apps, fetches and stores a picture for
 * each usable entry, then shows one app at a time, reporting showings and taps as screen views.
 * Server answers must be set before the first frame, when a unit starts its flow. Scripted random
 * numbers decide which app is drawn, and the log, the request list and the data folder serve as
 * evidence. The last cases place a unit inside a list that it leaves and rejoins.
 */
#include "game/services/promo/cross_promo_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/content_path.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "game/services/ads/levels_ads_handler.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/promo/promo_utils.h"
#include "game/services/service_settings.h"
#include "tests/game/services/ads_fixture.h"
#include "tests/game/services/net_services_fixture.h"

namespace furlong::services {
namespace {

// Apps go into the Android list while the iOS list stays empty, so whatever a unit collects came
// from the Android one.
std::string Descriptor(const std::string& apps) {
  return R"({"Version": 3, "AppsList-iOS": [], "AppsList-Android": [)" + apps + "]}";
}

// The parts are pasted into the JSON without escaping, so they must not contain quotes or
// backslashes.
std::string App(const std::string& title, const std::string& icon, const std::string& id) {
  return R"({"AppTitle": ")" + title + R"(", "IconUrl": ")" + icon + R"(", "Id": ")" + id + R"("})";
}

// Keeps the order of Apps, so comparisons check the order as well as the content.
std::vector<std::string> Ids(const CrossPromoController& unit) {
  std::vector<std::string> ids;
  for (const auto& app : unit.Apps) ids.push_back(app.Id);
  return ids;
}

// Units download from the loopback server; their hits go where nothing listens.
class CrossPromo : public NetServicesTest {
 protected:
  CrossPromo() {
    // These settings are static and outlive a test, so each test starts by setting them again.
    ServiceSettings::installedPackages.clear();
    ServiceSettings::storeHost = "https://store.test";
    AddIds::AppName = "Furlong";
    AddIds::WebAnalyticsHost = RefusingUrl();
    world.CreateObject("promoHits").AddComponent<WebAnalyticsHits>(HitRole::CrossPromotion);
    // The two pictures differ in colour, so a test can tell from the pixels which app is on
    // screen.
    server.Answer("/promo/icons/one.png", TinyPng({1, 0, 0, 1}));
    server.Answer("/icons/two.png", TinyPng({0, 0, 1, 1}));
  }

  // The flow starts with a later frame and not in AddComponent. That lets the fields be filled in
  // here and lets a test still change the address or the start switches on the returned unit.
  CrossPromoController& MakeUnit(InHouse kind, engine::GameObject* parent = nullptr) {
    auto& object = world.CreateObject(std::string(InHouseName(kind)), parent);
    auto& unit = object.AddComponent<CrossPromoController>();
    unit.inHouse = kind;
    unit.DescriptorUrl = server.Url("/promo/apps.json");
    unit.PromoWindow = &world.CreateObject("window", &object);
    unit.PromoWindow->SetActive(false);
    unit.PromoImage = &unit.PromoWindow->AddComponent<engine::Image>();
    unit.PlayBtn =
        &world.CreateObject("play", unit.PromoWindow.get()).AddComponent<engine::Button>();
    unit.AppName = &unit.PromoWindow->AddComponent<engine::Label>();
    unit.PromoTitle =
        &world.CreateObject("title", unit.PromoWindow.get()).AddComponent<engine::Label>();
    // This text turns up among the hits of a tap, which tells it apart from the titles and ids.
    unit.GAString = "Promo_Tap";
    return unit;
  }

  // Runs frames until the unit's flow has gone through every app of its descriptor.
  bool Finish(const CrossPromoController& unit, size_t requests) {
    // An idle unit alone proves nothing, since no routine runs before its first frame either; the
    // descriptor and the request count show that work was done. The count covers all requests
    // since the server started, so a test with several units adds to the earlier total.
    const bool done = StepUntil([&] {
      return unit.descriptor && server.Received().size() >= requests && unit.RunningRoutines() == 0;
    });
    Frames(1);
    return done;
  }

  // One icon address is relative and the other absolute. The relative one resolves against the
  // descriptor's folder: icons/one.png beside /promo/apps.json becomes /promo/icons/one.png.
  void ServeTwoApps() {
    server.Answer("/promo/apps.json",
                  Descriptor(App("Derby Dash", "icons/one.png", "com.maker.one") + "," +
                             App("Pony Pals", server.Url("/icons/two.png"), "com.maker.two")));
  }
};

TEST_F(CrossPromo, DownloadsTheDescriptorAndEachPictureAndShowsAnAppOnStart) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::Big);
  unit.ShowAdOnStart = true;
  // Index 1 is the second app, so Pony Pals is expected on screen.
  world.random().ScriptInts({1});
  const engine::LogCapture log;
  ASSERT_TRUE(StepUntil([&] { return unit.showing(); }));

  EXPECT_EQ(Ids(unit), (std::vector<std::string>{"com.maker.one", "com.maker.two"}));
  EXPECT_EQ(unit.Apps[0].IconUrl, server.Url("/promo/icons/one.png"));
  EXPECT_EQ(server.Received(), (std::vector<std::string>{"/promo/apps.json", "/promo/icons/one.png",
                                                         "/icons/two.png"}));
  // A stored picture is named after the unit's kind, the word Image and the app id, and holds the
  // downloaded bytes unchanged.
  EXPECT_EQ(engine::ReadFileBytes(folder.Path() / "BigImagecom.maker.one.png"),
            TinyPng({1, 0, 0, 1}));
  EXPECT_EQ(engine::ReadFileBytes(folder.Path() / "BigImagecom.maker.two.png"),
            TinyPng({0, 0, 1, 1}));
  EXPECT_EQ(unit.PromoImage->texture, "promo/BigImagecom.maker.two.png");
  const engine::TextureInfo texture = world.textures().Find(unit.PromoImage->texture);
  EXPECT_EQ(texture.color, (engine::Color{0, 0, 1, 1}));
  ASSERT_TRUE(texture.picture);
  EXPECT_EQ(*texture.picture, engine::DecodePng(TinyPng({0, 0, 1, 1})).image);
  EXPECT_EQ(unit.PromoTitle->text, "Pony Pals");
  EXPECT_TRUE(log.Contains(Hit("Pony Pals")));
  // The descriptor itself is not stored by this kind of unit.
  EXPECT_FALSE(engine::FileExists(folder.Path() / "Big_MoreApps.json"));
}

// The documents cover an empty list, no list at all, apps for the other platform only, and an
// object in place of the list. In each case the descriptor is still accepted, with a count of 0.
TEST_F(CrossPromo, ListsThatAreEmptyMissingOrNotListsAppendNothing) {
  const std::string documents[] = {
      Descriptor(""),
      R"({"Version": 1})",
      R"({"AppsList-iOS": [)" + App("Derby Dash", "icons/one.png", "com.maker.one") + "]}",
      R"({"AppsList-Android": {"AppTitle": "Derby Dash"}})",
  };
  for (const auto& document : documents) {
    server.Answer("/promo/apps.json", document);
    auto& unit = MakeUnit(InHouse::TopBanner);
    // The server is shared by the passes, so one new request is measured from here.
    const size_t before = server.Received().size();
    ASSERT_TRUE(Finish(unit, before + 1)) << document;
    EXPECT_EQ(unit.descriptor->AppsCount, 0) << document;
    EXPECT_TRUE(unit.Apps.empty()) << document;
    // Asking an empty unit to show must neither bring up its window nor cause another request.
    unit.ShowAd();
    EXPECT_FALSE(unit.showing()) << document;
    EXPECT_EQ(server.Received().size(), before + 1) << document;
    world.Destroy(unit.gameObject());
  }
}

TEST_F(CrossPromo, InstalledAppsAreLeftOut) {
  ServeTwoApps();
  ServiceSettings::installedPackages = {"com.maker.two", "com.maker.one"};
  auto& unit = MakeUnit(InHouse::Native);
  unit.ShowAdOnStart = true;
  unit.LogOn = true;
  const engine::LogCapture log;
  // Three requests are the descriptor and both pictures: installed apps are left out of Apps, yet
  // their pictures are still fetched.
  ASSERT_TRUE(Finish(unit, 3));
  EXPECT_TRUE(unit.Apps.empty());
  EXPECT_FALSE(unit.showing());
  EXPECT_TRUE(log.Contains(" ********LaunchOtherApp com.maker.one"));
}

TEST_F(CrossPromo, APictureThatFailsIsNoPngOrIsTooLargeDropsItsApp) {
  // One pixel over the limit, giving 1025 by 1 with four bytes per pixel, so the picture is a
  // valid PNG and fails by its width alone.
  constexpr int kWide = CrossPromoController::kMaxPictureSide + 1;
  server.Answer("/icons/broken.png", "not a picture");
  server.Answer("/icons/huge.png",
                engine::EncodePng({kWide, 1, std::vector<uint8_t>(4 * kWide, 200)}));
  server.Answer(
      "/promo/apps.json",
      Descriptor(App("Missing", server.Url("/icons/missing.png"), "com.maker.missing") + "," +
                 App("Broken", server.Url("/icons/broken.png"), "com.maker.broken") + "," +
                 App("Huge", server.Url("/icons/huge.png"), "com.maker.huge") + "," +
                 App("Pony Pals", server.Url("/icons/two.png"), "com.maker.two")));
  auto& unit = MakeUnit(InHouse::SmartBanner);
  unit.LogOn = true;
  const engine::LogCapture log;
  // Five requests are the descriptor and four pictures; one failed picture does not stop those
  // after it.
  ASSERT_TRUE(Finish(unit, 5));
  EXPECT_EQ(Ids(unit), (std::vector<std::string>{"com.maker.two"}));
  // All three failures write this line. The two pictures that did arrive also get an error naming
  // their app, and neither is left in the data folder.
  EXPECT_EQ(CountLines(log, "CrossPromo: Failded to load image"), 3);
  for (const char* id : {"com.maker.broken", "com.maker.huge"}) {
    EXPECT_TRUE(log.Contains(std::string("CrossPromo: the picture of app ") + id +
                                 " is not a valid PNG of at most 1024 pixels a side",
                             engine::LogLevel::Error))
        << id;
    EXPECT_FALSE(
        engine::FileExists(folder.Path() / (std::string("SmartBannerImage") + id + ".png")));
  }
}

// An id becomes part of a file name and of the store address, so it is checked before the picture
// is requested. The request list therefore holds only the descriptor and the one good app's icon.
TEST_F(CrossPromo, AnIdThatIsNoPackageIdIsDroppedAndNothingLeavesTheDataFolder) {
  server.Answer("/promo/apps.json",
                Descriptor(App("Evil", server.Url("/icons/one.png"), "../../escaped") + "," +
                           App("Slash", server.Url("/icons/one.png"), "com.maker/../../escaped") +
                           "," + App("Query", server.Url("/icons/one.png"), "com.maker&id=other") +
                           "," + App("Pony Pals", server.Url("/icons/two.png"), "com.maker.two")));
  auto& unit = MakeUnit(InHouse::Big);
  const engine::LogCapture log;
  ASSERT_TRUE(Finish(unit, 2));
  EXPECT_EQ(Ids(unit), (std::vector<std::string>{"com.maker.two"}));
  EXPECT_EQ(server.Received(), (std::vector<std::string>{"/promo/apps.json", "/icons/two.png"}));
  for (const char* index : {"0", "1", "2"})
    EXPECT_TRUE(log.Contains(std::string("CrossPromo: app ") + index +
                             " of the descriptor was dropped: its Id is not a package id"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
  // Two steps up would lead out of the data folder, which the scan above does not cover.
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escaped.png"));
}

TEST_F(CrossPromo, AnOversizedDescriptorIsRefusedAtTheDownload) {
  // One byte over the limit. The logged download error shows that the text was refused there and
  // did not reach the parser.
  server.Answer("/promo/apps.json", std::string(kMaxDescriptorBytes + 1, ' '));
  auto& unit = MakeUnit(InHouse::TopBanner);
  unit.LogOn = true;
  const engine::LogCapture log;
  // Waits for the log line because Finish would wait for a descriptor that is not set in this
  // case.
  ASSERT_TRUE(StepUntil([&] { return log.ContainsFragment("CrossPromo: WWW error: "); }));
  EXPECT_FALSE(unit.descriptor);
  EXPECT_TRUE(unit.Apps.empty());
}

TEST_F(CrossPromo, ADownloadErrorIsLoggedOnlyWithLogOn) {
  for (const bool logOn : {false, true}) {
    auto& unit = MakeUnit(InHouse::TopBanner);
    unit.DescriptorUrl = RefusingUrl();
    unit.LogOn = logOn;
    const engine::LogCapture log;
    // Before its first frame the unit has no running routine, so without this step the wait below
    // would end at once.
    Frames(1);
    ASSERT_TRUE(StepUntil([&] { return unit.RunningRoutines() == 0; }));
    EXPECT_EQ(log.ContainsFragment("CrossPromo: WWW error: "), logOn);
    EXPECT_TRUE(unit.Apps.empty());
    world.Destroy(unit.gameObject());
  }
}

// The first unit downloads and leaves both the descriptor and the picture in the data folder. The
// second reads them back, so two frames are enough and the request count does not move.
TEST_F(CrossPromo, OnlyTheIconUnitStoresTheDescriptorAndALaterRunUsesItWithoutARequest) {
  const std::string document = Descriptor(App("Derby Dash", "icons/one.png", "com.maker.one"));
  server.Answer("/promo/apps.json", document);
  auto& icon = MakeUnit(InHouse::Icon);
  ASSERT_TRUE(Finish(icon, 2));
  EXPECT_EQ(engine::ReadFileBytes(folder.Path() / "Icon_MoreApps.json"), document);

  const size_t requests = server.Received().size();
  auto& stored = MakeUnit(InHouse::Icon);
  stored.UseOldFile = true;
  stored.ShowAdOnStart = true;
  Frames(2);
  EXPECT_EQ(Ids(stored), (std::vector<std::string>{"com.maker.one"}));
  EXPECT_TRUE(stored.showing());
  EXPECT_EQ(stored.PromoImage->texture, "promo/IconImagecom.maker.one.png");
  EXPECT_EQ(server.Received().size(), requests);
}

// A Big unit does not store its descriptor, so the lookup fails and the unit falls back to the
// normal download, seen as three requests.
TEST_F(CrossPromo, TheStoredFileFlowOfAnotherKindFindsNoFileAndDownloads) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::Big);
  unit.UseOldFile = true;
  ASSERT_TRUE(Finish(unit, 3));
  EXPECT_EQ(Ids(unit), (std::vector<std::string>{"com.maker.one", "com.maker.two"}));
}

TEST_F(CrossPromo, AStoredAppWithoutItsPictureIsSkippedWithoutFailing) {
  engine::WriteFileAtomic(folder.Path() / "Icon_MoreApps.json",
                          Descriptor(App("Derby Dash", "icons/one.png", "com.maker.one")));
  auto& unit = MakeUnit(InHouse::Icon);
  unit.UseOldFile = true;
  unit.ShowAdOnStart = true;
  const engine::LogCapture log;
  Frames(2);
  // The app stays in the list although it cannot be shown, which is what lets a later rotation
  // pick it up.
  EXPECT_EQ(Ids(unit), (std::vector<std::string>{"com.maker.one"}));
  EXPECT_FALSE(unit.showing());
  EXPECT_TRUE(log.Contains("CrossPromo: app com.maker.one has no stored picture and is skipped",
                           engine::LogLevel::Error));
  // Once the picture is there, the next rotation shows the app.
  engine::WriteFileAtomic(folder.Path() / "IconImagecom.maker.one.png", TinyPng());
  Seconds(5.1);
  EXPECT_TRUE(unit.showing());
}

TEST_F(CrossPromo, AShownUnitSendsOneTextPerRotationInRealTime) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::TopBanner);
  unit.RefreshTime = 2;
  ASSERT_TRUE(Finish(unit, 3));
  // Stops game time, so the rotation can only be running on real time.
  world.clock().timeScale = 0;
  // With a refresh of 2 s the draws fall at 0, 2 and 4 s: Derby Dash, Pony Pals, Derby Dash. The
  // checks come at 1.9, 2.1 and 4.1 s.
  world.random().ScriptInts({0, 1, 0});
  const engine::LogCapture log;
  unit.ShowAd();
  Seconds(1.9);
  EXPECT_EQ(CountLines(log, Hit("Derby Dash")), 1);
  Seconds(0.2);
  EXPECT_EQ(CountLines(log, Hit("Pony Pals")), 1);
  EXPECT_EQ(unit.PromoImage->texture, "promo/TopBannerImagecom.maker.two.png");
  Seconds(2);
  EXPECT_EQ(CountLines(log, Hit("Derby Dash")), 2);

  unit.HideInhouseAd();
  // Long enough for two more rotations, so a total still at 3 shows that hiding stopped them.
  Seconds(5);
  EXPECT_FALSE(unit.showing());
  EXPECT_EQ(CountLines(log, Hit("Derby Dash")) + CountLines(log, Hit("Pony Pals")), 3);
}

TEST_F(CrossPromo, ATapOpensTheAppsStorePageMovesOnAndReportsTheTap) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::Big);
  ASSERT_TRUE(Finish(unit, 3));
  // The first draw is for ShowAd and the second for the move to the next app after the tap.
  world.random().ScriptInts({0, 1});
  unit.ShowAd();
  // Opened after the first showing, so the hits below belong to the tap alone.
  const engine::LogCapture log;
  unit.PlayBtn->onClick.Invoke();
  EXPECT_EQ(world.links().recorded(),
            (std::vector<std::string>{"https://store.test/store/apps/details?id=com.maker.one"}));
  std::vector<std::string> hits;
  for (const auto& line : log.Lines())
    if (line.text.starts_with(Hit(""))) hits.push_back(line.text);
  // The next app is shown before the tap is reported, yet the last hit and the link both name the
  // app that was tapped. Its id must therefore be kept before the unit moves on.
  EXPECT_EQ(hits,
            (std::vector<std::string>{Hit("Pony Pals"), Hit("Promo_Tap"), Hit("com.maker.one")}));
  // Showing another app must not add a second listener, or the next tap would be handled twice.
  EXPECT_EQ(unit.PlayBtn->onClick.ListenerCount(), 1u);
}

TEST_F(CrossPromo, TheAppOpenUnitNamesTheRunningApp) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::AppOpen);
  unit.ShowAdOnStart = true;
  ASSERT_TRUE(StepUntil([&] { return unit.showing(); }));
  EXPECT_EQ(unit.AppName->text, "Furlong");
}

TEST_F(CrossPromo, WithAdsRemovedNothingShows) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::Big);
  ASSERT_TRUE(Finish(unit, 3));
  // Set after the apps have arrived, so the unit has something to show and the preference alone
  // holds it back.
  progress::Write(world.prefs(), progress::kAdspur, 1);
  unit.ShowAd();
  EXPECT_FALSE(unit.showing());
}

TEST_F(CrossPromo, WithoutAHitSenderTheUnitStillShowsAndSaysSo) {
  ServeTwoApps();
  // Removed before the unit starts, so its first showing already finds no sender.
  world.Destroy(*world.FindObject("promoHits"));
  auto& unit = MakeUnit(InHouse::Big);
  unit.ShowAdOnStart = true;
  const engine::LogCapture log;
  ASSERT_TRUE(StepUntil([&] { return unit.showing(); }));
  EXPECT_TRUE(log.Contains("No Instance"));
}

TEST_F(CrossPromo, TheShippedDescriptorGivesItsAppsFromWhicheverHostServesIt) {
  const std::filesystem::path shipped = furlong::ContentFolder() / "crosspromo";
  const auto descriptor = engine::ReadFileBytes(shipped / "crosspromo.json");
  ASSERT_TRUE(descriptor);
  server.Answer("/promo/apps.json", *descriptor);
  for (const auto& icon : std::filesystem::directory_iterator(shipped / "icons"))
    server.Answer("/promo/icons/" + icon.path().filename().string(),
                  *engine::ReadFileBytes(icon.path()));
  auto& unit = MakeUnit(InHouse::InhouseAd);
  // Five requests are the descriptor and four icons, so a change in the number of shipped apps
  // needs this count and the size below changed too.
  ASSERT_TRUE(Finish(unit, 5));
  EXPECT_EQ(unit.Apps.size(), 4u);
  for (const auto& app : unit.Apps)
    EXPECT_TRUE(Utils::GetPromoSprite(world, InHouse::InhouseAd, app.Id)) << app.Id;
}

TEST_F(CrossPromo, WithoutADescriptorAddressTheShippedAppsShowWithoutARequest) {
  const std::filesystem::path shipped = furlong::ContentFolder() / "crosspromo";
  ServiceSettings::crossPromoDescriptorUrl = "";
  auto& unit = MakeUnit(InHouse::TopBanner);
  unit.DescriptorUrl = "";
  unit.ShowAdOnStart = true;
  const engine::LogCapture log;
  // No network is involved, so two frames take the unit from start to a shown app.
  Frames(2);

  ASSERT_TRUE(unit.showing());
  EXPECT_EQ(Ids(unit), (std::vector<std::string>{"com.furlong.derbydash", "com.furlong.stablestars",
                                                 "com.furlong.cupchase", "com.furlong.ponypals"}));
  for (const auto& app : unit.Apps) {
    SCOPED_TRACE(app.Id);
    // The shipped picture is copied into the data folder under the unit's own name, while IconUrl
    // keeps the path of the shipped file.
    EXPECT_EQ(
        engine::ReadFileBytes(*Utils::GetImagePath(folder.Path(), InHouse::TopBanner, app.Id)),
        engine::ReadFileBytes(app.IconUrl));
    EXPECT_TRUE(app.IconUrl.starts_with((shipped / "icons").string()));
  }
  const engine::TextureInfo texture = world.textures().Find(unit.PromoImage->texture);
  ASSERT_TRUE(texture.picture);
  EXPECT_EQ(texture.picture->width, 128);
  EXPECT_FALSE(unit.PromoTitle->text.empty());
  EXPECT_EQ(CountLines(log,
                       "CrossPromo: no descriptor address is set; the TopBanner unit shows "
                       "the shipped apps"),
            1);
  EXPECT_TRUE(server.Received().empty());
}

// The members are created before a test body runs, so first already holds index 0 when a test adds
// its unit to the list.
class PromoListItem : public CrossPromo {
 protected:
  engine::GameObject& list = world.CreateObject("list");
  engine::GameObject& first = world.CreateObject("first", &list);
};

TEST_F(PromoListItem, LeavesTheListUntilItsUnitShowsThenReturnsToItsPlace) {
  ServeTwoApps();
  auto& unit = MakeUnit(InHouse::Native, &list);
  unit.ShowAdOnStart = true;
  // Created after the unit, which puts the unit between two neighbours at index 1; returning to
  // either end would be noticed.
  world.CreateObject("last", &list);
  // An unusual scale, so the final value of 1 shows that the return to the list resets it.
  unit.gameObject().localScale = {2, 2, 2};
  unit.gameObject().AddComponent<LevelsAdsHandler>();
  Frames(1);
  EXPECT_EQ(unit.gameObject().parent(), nullptr);
  // The two neighbours remain while the unit is detached, so an unfinished promotion takes up no
  // place in the list.
  EXPECT_EQ(list.children().size(), 2u);

  ASSERT_TRUE(StepUntil([&] { return unit.gameObject().parent() != nullptr; }));
  EXPECT_TRUE(unit.showing());
  EXPECT_EQ(unit.gameObject().parent(), &list);
  EXPECT_EQ(unit.gameObject().SiblingIndex(), 1u);
  EXPECT_EQ(unit.gameObject().localScale.x, 1);
}

TEST_F(PromoListItem, DestroysItselfWhenAdsAreRemoved) {
  // A value of 2 counts as removed too, not just the 1 used elsewhere.
  progress::Write(world.prefs(), progress::kAdspur, 2);
  auto& unit = MakeUnit(InHouse::Native, &list);
  unit.gameObject().AddComponent<LevelsAdsHandler>();
  Frames(1);
  // Looked up by name because the unit reference is no longer valid once the object is destroyed.
  EXPECT_EQ(world.FindObject("Native"), nullptr);
  EXPECT_EQ(list.children().size(), 1u);
}

}  // namespace
}  // namespace furlong::services
