#include "game/frontend/frontend_content.h"

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/content_json.h"

namespace furlong::frontend {
namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "frontend.json";

std::string Link(const ContentEntry& section, std::string_view name) {
  std::string link = section.Text(name);
  if (!link.starts_with("https://") && !link.starts_with("http://"))
    section.Fail(name, "must be an http or https link");
  return link;
}

const Json& NonEmptyList(const ContentEntry& section, std::string_view name) {
  const Json& list = section.List(name, 0, std::numeric_limits<size_t>::max());
  if (list.empty()) section.Fail(name, "must be a list of at least one entry");
  return list;
}

std::vector<std::string> Texts(const ContentEntry& section, std::string_view name) {
  std::vector<std::string> texts;
  const size_t count = NonEmptyList(section, name).size();
  for (size_t i = 0; i < count; ++i) texts.push_back(section.TextElement(name, i));
  return texts;
}

template <class Read>
auto Objects(const ContentEntry& section, std::string_view name, Read read) {
  std::vector<decltype(read(std::declval<const ContentEntry&>()))> entries;
  const size_t count = NonEmptyList(section, name).size();
  for (size_t i = 0; i < count; ++i) entries.push_back(read(section.Element(name, i)));
  return entries;
}

SplashContent ReadSplash(const ContentEntry& section) {
  section.Expect({"title", "tagline", "musicClips"});
  return {section.Text("title"), section.Text("tagline"), Texts(section, "musicClips")};
}

MainMenuContent ReadMainMenu(const ContentEntry& section) {
  section.Expect(
      {"rateusLink", "moregamesLink", "privacyLink", "welcomeText", "playHint", "stableHint"});
  return {Link(section, "rateusLink"), Link(section, "moregamesLink"), Link(section, "privacyLink"),
          section.Text("welcomeText"), section.Text("playHint"),       section.Text("stableHint")};
}

ModeEntry ReadMode(const ContentEntry& section) {
  section.Expect({"scene", "title", "blurb"});
  return {section.Text("scene"), section.Text("title"), section.Text("blurb")};
}

ModeSelectionContent ReadModeSelection(const ContentEntry& section) {
  section.Expect({"modes", "comingSoonText", "playHint", "upgradeHint"});
  ModeSelectionContent content{Objects(section, "modes", ReadMode), section.Text("comingSoonText"),
                               section.Text("playHint"), section.Text("upgradeHint")};
  if (content.modes.size() != kModeCount)
    section.Fail("modes", "must list exactly " + std::to_string(kModeCount) + " entries");
  return content;
}

}  // namespace

FrontendContent LoadFrontendContent(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / kFileName;
  const Json json = ReadContentObject(file);
  const ContentEntry root(file, json, "");
  root.Expect({"splash", "mainMenu", "modeSelection"});
  return {ReadSplash(root.Object("splash")), ReadMainMenu(root.Object("mainMenu")),
          ReadModeSelection(root.Object("modeSelection"))};
}

}  // namespace furlong::frontend
