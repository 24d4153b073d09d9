/*
 * Start hides the window and runs either the stored-file flow or the download flow, which turns to
 * the shipped apps when no address is set. Each route parses a descriptor, fills Apps with those
 * not installed and then calls ShowAd if ShowAdOnStart is set. ShowAd draws one app and starts
 * Rotate, which waits and calls ShowAd again, until HideInhouseAd stops it or ShowAd finds nothing
 * to show. Coroutine holds the id of the pending rotation.
 */
#include "game/services/promo/cross_promo_controller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/files.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/net.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/services/add_ids.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/ads_removed.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/coroutine_with_data.h"
#include "game/services/promo/promo_utils.h"
#include "game/services/promo/store_page.h"
#include "game/services/service_settings.h"

namespace furlong::services {

void CrossPromoController::Start() {
  ShowWindow(false);
  // Filled in before a flow starts, because both flows also use it as the base for relative
  // picture addresses.
  if (DescriptorUrl.empty()) DescriptorUrl = ServiceSettings::crossPromoDescriptorUrl;
  StartRoutine(UseOldFile ? StoredFileFlow() : DownloadFlow());
}

engine::Routine CrossPromoController::DownloadFlow() {
  if (DescriptorUrl.empty()) {
    UseShippedApps();
    co_return;
  }
  // Started before it is awaited: GCC 12 can destroy a temporary inside a co_await operand twice.
  auto request = world().net().Get({DescriptorUrl, kDownloadTimeoutSeconds, kMaxDescriptorBytes});
  auto response = co_await request;
  if (!response.ok()) {
    if (LogOn) engine::LogError("CrossPromo: WWW error: " + response.error);
    co_return;
  }
  if (LogOn) engine::Log("CrossPromo: Descriptor downloaded");
  // The raw text is kept because HandleResponse both parses it and may store it unchanged.
  parsedjson = std::move(response.body);
  co_await HandleResponse();
}

engine::Routine CrossPromoController::HandleResponse() {
  descriptor = ParseDescriptor(parsedjson, DescriptorUrl);
  // Only the icon unit keeps the descriptor for a later run's stored-file flow.
  if (inHouse == InHouse::Icon)
    engine::WriteFileAtomic(Utils::GetSettingsFilePath(world().dataFolder(), inHouse), parsedjson);
  if (descriptor->AppsCount == 0) co_return;
  // Pictures are fetched one at a time, so Apps keeps the descriptor's order and the first display
  // waits for the last picture.
  for (size_t i = 0; i < descriptor->Items.size(); ++i) {
    CoroutineWithData<bool> picture(
        [this, i](CoroutineWithData<bool>::Produce produce) { return DownloadImage(i, produce); });
    co_await std::move(picture.coroutine);
    if (picture.result) {
      const AppItem& item = descriptor->Items[i];
      if (!isAppInstalled(item.Id)) Apps.push_back(item);
    } else if (LogOn) {
      engine::LogError("CrossPromo: Failded to load image");
    }
  }
  if (ShowAdOnStart) ShowAd();
}

engine::Routine CrossPromoController::StoredFileFlow() {
  const auto file = Utils::GetSettingsFilePath(world().dataFolder(), inHouse);
  // Without a stored descriptor, as on a first run, the download flow does the whole job,
  // including the first display.
  if (!engine::FileExists(file)) {
    co_await DownloadFlow();
    co_return;
  }
  // A file that cannot be read becomes an empty text, which the parser refuses, leaving a
  // descriptor without items.
  descriptor = ParseDescriptor(engine::ReadFileBytes(file).value_or(""), DescriptorUrl);
  for (const AppItem& item : descriptor->Items)
    if (!isAppInstalled(item.Id)) Apps.push_back(item);
  if (descriptor->AppsCount > 0 && ShowAdOnStart) ShowAd();
}

// The shipped apps go the way downloaded ones do: each picture is checked and stored in the
// data folder, and installed apps are left out.
void CrossPromoController::UseShippedApps() {
  const auto folder = furlong::ContentFolder() / kShippedFolder;
  engine::Log("CrossPromo: no descriptor address is set; the " + std::string(InHouseName(inHouse)) +
              " unit shows the shipped apps");
  const auto text = engine::ReadFileBytes(folder / kShippedDescriptor);
  if (!text) {
    engine::LogError("CrossPromo: the shipped apps cannot be read from " + folder.string());
    return;
  }
  descriptor = ParseShippedDescriptor(*text, folder);
  for (const AppItem& item : descriptor->Items) {
    // For shipped apps IconUrl holds a file path, so the picture is read from disk instead of
    // requested.
    const auto picture = engine::ReadFileBytes(item.IconUrl);
    // The order matters: the picture is checked and stored before the installed test, so an
    // installed app's picture is stored too.
    if (picture && KeepPicture(item, *picture) && !isAppInstalled(item.Id)) Apps.push_back(item);
  }
  if (ShowAdOnStart) ShowAd();
}

engine::Routine CrossPromoController::DownloadImage(size_t index,
                                                    std::function<void(bool)> produce) {
  // A copy, so that nothing here refers into the descriptor's list while the download is awaited.
  const AppItem item = descriptor->Items[index];
  auto request = world().net().Get({item.IconUrl, kDownloadTimeoutSeconds, kMaxPictureBytes});
  auto response = co_await request;
  if (!response.ok()) {
    if (LogOn) engine::LogError("CrossPromo: WWW error: " + response.error);
    produce(false);
    co_return;
  }
  produce(KeepPicture(item, response.body));
}

// Only a valid PNG of a bounded size is kept, as every rotation decodes it again: a picture
// that fails drops its app like a failed download.
bool CrossPromoController::KeepPicture(const AppItem& item, std::string_view bytes) {
  // The limit is inclusive: a picture 1024 pixels wide passes and one of 1025 is refused.
  if (const auto decoded = engine::DecodePng(bytes); !decoded.ok() ||
                                                     decoded.image.width > kMaxPictureSide ||
                                                     decoded.image.height > kMaxPictureSide) {
    engine::LogError("CrossPromo: the picture of app " + item.Id +
                     " is not a valid PNG of at most " + std::to_string(kMaxPictureSide) +
                     " pixels a side");
    return false;
  }
  const auto path = Utils::GetImagePath(world().dataFolder(), inHouse, item.Id);
  // Having no path or failing to write counts as failure too, so a downloaded or shipped app is
  // listed only once its picture is stored.
  return path && engine::WriteFileAtomic(*path, bytes);
}

void CrossPromoController::ShowAd() {
  // Returning here starts no new wait, so a running rotation ends at its next turn once ads are
  // removed.
  if (AdsRemoved(world().prefs()) || Apps.empty()) return;
  const AppItem app =
      Apps[static_cast<size_t>(world().random().Range(0, static_cast<int>(Apps.size())))];
  const auto sprite = Utils::GetPromoSprite(world(), inHouse, app.Id);
  if (sprite) {
    // Both buttons are bound again for each drawn app. The handler carries its own copy of the id,
    // as app ends with this call, and tests its reference to the unit before using it.
    for (const auto* button : {&PlayBtn, &OkBtn})
      engine::Bind(*button, [self = engine::Ref<CrossPromoController>(this), id = app.Id] {
        if (self) self->ClickAction(id);
      });
    if (inHouse == InHouse::AppOpen) engine::SetText(AppName, AddIds::AppName);
    engine::SetText(PromoTitle, app.AppTitle);
    if (PromoImage) PromoImage->texture = *sprite;
    ShowWindow(true);
  } else {
    // A stored-file run can lack a picture; the unit tries another draw at the next rotation.
    engine::LogError("CrossPromo: app " + app.Id + " has no stored picture and is skipped");
  }
  // Stopping the earlier wait first keeps one rotation pending. Otherwise a tap, which also calls
  // ShowAd, would leave two chains that each go on drawing. When Rotate is the caller, this id is
  // its own.
  StopRoutine(Coroutine);
  Coroutine = StartRoutine(Rotate());
  // Only an app that was really put in the window is reported.
  if (sprite) GoogleAnalytics(app.AppTitle);
}

engine::Routine CrossPromoController::Rotate() {
  // Each Rotate waits once and ends; the chain goes on because ShowAd starts the next one. With
  // RefreshTime at 5 a new app is drawn every five real seconds.
  co_await engine::WaitRealSeconds(RefreshTime);
  ShowAd();
}

void CrossPromoController::HideInhouseAd() {
  StopRoutine(Coroutine);
  // Zero stands for no rotation, as in the field's initial value.
  Coroutine = 0;
  ShowWindow(false);
}

void CrossPromoController::ShowBanner() {
  if (auto* ads = AddsCalling::Instance()) ads->ShowBanner();
}

// Sent through the cross-promotion's own hit sender; a failure never stops a display or a tap.
void CrossPromoController::GoogleAnalytics(std::string_view text) {
  if (LogOn) engine::Log(text);
  try {
    // Instance throws when no sender runs and LogScreen throws on an unusable host; both end in
    // the same log line below.
    WebAnalyticsHits::Instance(HitRole::CrossPromotion).LogScreen(text);
  } catch (const std::exception&) {
    engine::Log("No Instance");
  }
}

// The desktop has no package manager: the settings list of installed packages answers.
bool CrossPromoController::isAppInstalled(std::string_view bundleID) const {
  if (LogOn) engine::Log(" ********LaunchOtherApp " + std::string(bundleID));
  return std::ranges::find(ServiceSettings::installedPackages, bundleID) !=
         ServiceSettings::installedPackages.end();
}

void CrossPromoController::ClickAction(const std::string& id) {
  OpenStorePage(world(), id);
  ShowAd();
  GoogleAnalytics(GAString);
  GoogleAnalytics(id);
}

void CrossPromoController::ShowWindow(bool shown) {
  engine::SetShown(PromoWindow, shown);
}

}  // namespace furlong::services
