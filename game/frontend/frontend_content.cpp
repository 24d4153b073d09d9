/*
 * Builds the texts, links and mode list of the front end from one JSON file. The loader checks the
 * root's members and hands each section to its own reader, which does the same for its members
 * before it reads them. Links and unlock flags get checks of their own on top of being texts. Any
 * fault throws out of the whole load, so no partly filled content is returned.
 */
#include "game/frontend/frontend_content.h"

#include <string>
#include <vector>

#include "game/content_json.h"
#include "game/progress/tutorial_chain.h"

namespace furlong::frontend {
namespace {

constexpr const char* kFileName = "frontend.json";

std::string Link(const ContentEntry& entry) {
  std::string link = entry.Text();
  if (!link.starts_with("https://") && !link.starts_with("http://"))
    entry.Fail("must be an http or https link");
  return link;
}

SplashContent ReadSplash(const ContentEntry& section) {
  section.Expect({"title", "tagline", "musicClips"});
  return {section.Member("title").Text(), section.Member("tagline").Text(),
          section.Member("musicClips").Elements(&ContentEntry::Text, 1)};
}

MainMenuContent ReadMainMenu(const ContentEntry& section) {
  section.Expect(
      {"rateusLink", "moregamesLink", "privacyLink", "welcomeText", "playHint", "stableHint"});
  // The values fill MainMenuContent by position. All six are strings, so swapping two of them, or
  // two fields in the struct, would still compile and show the wrong text.
  return {Link(section.Member("rateusLink")),  Link(section.Member("moregamesLink")),
          Link(section.Member("privacyLink")), section.Member("welcomeText").Text(),
          section.Member("playHint").Text(),   section.Member("stableHint").Text()};
}

// A flag of the tutorial chain.
std::string UnlockFlag(const ContentEntry& entry) {
  const std::string flag = entry.Text();
  // Looks the name up in the tutorial chain, so a misspelt flag stops the load instead of leaving
  // its mode locked with no explanation.
  for (const progress::PrefKey& step : progress::kTutorialChain)
    if (step.name == flag) return flag;
  entry.Fail("must be a flag of the tutorial chain");
}

ModeEntry ReadMode(const ContentEntry& entry) {
  entry.Expect({"scene", "title", "blurb", "unlockedBy"});
  // This is the one optional member of a mode. When it is absent, the entry gets an empty string,
  // which stands for no unlocking flag.
  const auto unlockedBy = entry.Find("unlockedBy");
  return {entry.Member("scene").Text(), entry.Member("title").Text(), entry.Member("blurb").Text(),
          unlockedBy ? UnlockFlag(*unlockedBy) : std::string()};
}

ModeSelectionContent ReadModeSelection(const ContentEntry& section) {
  section.Expect({"modes", "comingSoonText", "playHint", "upgradeHint"});
  // The count is exact because the selection screen has three fixed buttons, for modes 0 to 2.
  return {section.Member("modes").Elements(ReadMode, kModeCount, kModeCount),
          section.Member("comingSoonText").Text(), section.Member("playHint").Text(),
          section.Member("upgradeHint").Text()};
}

SettingsContent ReadSettings(const ContentEntry& section) {
  section.Expect({"title", "raceKeys"});
  return {section.Member("title").Text(),
          section.Member("raceKeys").Elements(&ContentEntry::Text, 1)};
}

}  // namespace

FrontendContent LoadFrontendContent(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / kFileName);
  const ContentEntry root = file.Root();
  root.Expect({"splash", "mainMenu", "modeSelection", "settings"});
  // Braced initialisers run from left to right, so when several sections have faults, the splash
  // section's is the one reported.
  return {ReadSplash(root.Member("splash")), ReadMainMenu(root.Member("mainMenu")),
          ReadModeSelection(root.Member("modeSelection")), ReadSettings(root.Member("settings"))};
}

}  // namespace furlong::frontend
