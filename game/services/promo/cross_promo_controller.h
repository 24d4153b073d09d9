#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/services/promo/cross_promo_descriptor.h"
#include "game/services/promo/in_house.h"

namespace furlong::services {

// One in-house unit: downloads the descriptor of the maker's other apps and one picture per
// app, drops the apps that are installed, and on request shows a randomly drawn app in its
// window, drawing another every RefreshTime real seconds while shown. Without a descriptor
// address it takes the apps shipped in the content folder's crosspromo/ instead. The
// component's object stays active; PromoWindow, a child, is what shows and hides.
class CrossPromoController : public engine::Component {
 public:
  using AppItem = services::AppItem;
  using CrossPromoDescriptor = services::CrossPromoDescriptor;

  static constexpr double kDownloadTimeoutSeconds = 10;
  static constexpr size_t kMaxPictureBytes = size_t{1} << 20;
  static constexpr int kMaxPictureSide = 1024;
  static constexpr const char* kShippedFolder = "crosspromo";
  static constexpr const char* kShippedDescriptor = "crosspromo.json";

  bool ShowAdOnStart = false;
  float RefreshTime = 5;
  // Empty takes the descriptor address of the service settings when the unit starts.
  std::string DescriptorUrl;
  bool LogOn = false;
  engine::Ref<engine::GameObject> PromoWindow;
  engine::Ref<engine::Button> PlayBtn;
  engine::Ref<engine::Button> OkBtn;
  engine::Ref<engine::Image> PromoImage;
  engine::Ref<engine::Label> AppName;
  // Shows the promoted app's title, so a player can tell what is offered.
  engine::Ref<engine::Label> PromoTitle;
  std::vector<AppItem> Apps;
  InHouse inHouse = InHouse::TopBanner;
  bool UseOldFile = false;
  std::string GAString;
  std::string parsedjson;
  engine::RoutineId Coroutine = 0;
  std::optional<CrossPromoDescriptor> descriptor;

  // Shows one randomly drawn app and restarts the rotation; nothing when ads are removed or
  // there is no app.
  void ShowAd();
  void HideInhouseAd();
  void ShowBanner();
  void GoogleAnalytics(std::string_view text);
  // True when the app counts as installed on this device.
  bool isAppInstalled(std::string_view bundleID) const;
  bool showing() const { return PromoWindow && PromoWindow->activeSelf(); }

 protected:
  void Start() override;

 private:
  engine::Routine DownloadFlow();
  engine::Routine HandleResponse();
  engine::Routine StoredFileFlow();
  void UseShippedApps();
  // Keeps a valid PNG of a bounded size as the app's stored picture.
  bool KeepPicture(const AppItem& item, std::string_view bytes);
  engine::Routine DownloadImage(size_t index, std::function<void(bool)> produce);
  engine::Routine Rotate();
  void ClickAction(const std::string& id);
  void ShowWindow(bool shown);
};

}  // namespace furlong::services
