#include "game/frontend/frontend_content.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/roster/content_json.h"

namespace furlong::frontend {
namespace {

using Json = nlohmann::json;
using roster::ContentError;
using roster::Quoted;

constexpr const char* kFileName = "frontend.json";

// One JSON object of the file with the dotted path it sits at, so that every error names
// the entry exactly ("mainMenu.privacyLink", "modeSelection.modes[2].scene").
class Section {
 public:
  Section(const std::filesystem::path& file, const Json& object, std::string path)
      : _file(file), _object(object), _path(std::move(path)) {
    if (!_object.is_object()) ContentError(_file, "entry " + Quoted(_path) + " must be an object");
  }

  // Rejects any member not named in `known`.
  void Expect(std::initializer_list<std::string_view> known) const {
    for (const auto& [name, value] : _object.items()) {
      bool isKnown = false;
      for (const auto expected : known) isKnown = isKnown || expected == name;
      if (!isKnown) ContentError(_file, "unknown entry " + Quoted(Path(name)));
    }
  }

  Section Object(std::string_view name) const { return {_file, Member(name), Path(name)}; }

  std::string Text(std::string_view name) const { return TextAt(Member(name), Path(name)); }

  std::string Link(std::string_view name) const {
    std::string link = Text(name);
    if (!link.starts_with("https://") && !link.starts_with("http://"))
      ContentError(_file, "entry " + Quoted(Path(name)) + " must be an http or https link");
    return link;
  }

  std::vector<std::string> Texts(std::string_view name) const {
    std::vector<std::string> texts;
    const Json& list = List(name);
    for (size_t i = 0; i < list.size(); ++i) texts.push_back(TextAt(list[i], Element(name, i)));
    return texts;
  }

  template <class Read>
  auto Objects(std::string_view name, Read read) const {
    std::vector<decltype(read(std::declval<const Section&>()))> entries;
    const Json& list = List(name);
    for (size_t i = 0; i < list.size(); ++i)
      entries.push_back(read(Section(_file, list[i], Element(name, i))));
    return entries;
  }

  void RequireCount(std::string_view name, size_t size, size_t count) const {
    if (size != count)
      ContentError(_file, "entry " + Quoted(Path(name)) + " must list exactly " +
                              std::to_string(count) + " entries");
  }

 private:
  std::string Path(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
  }
  std::string Element(std::string_view name, size_t index) const {
    return Path(name) + "[" + std::to_string(index) + "]";
  }

  const Json& Member(std::string_view name) const {
    const auto found = _object.find(name);
    if (found == _object.end()) ContentError(_file, "entry " + Quoted(Path(name)) + " is missing");
    return *found;
  }

  const Json& List(std::string_view name) const {
    const Json& list = Member(name);
    if (!list.is_array() || list.empty())
      ContentError(_file, "entry " + Quoted(Path(name)) + " must be a list of at least one entry");
    return list;
  }

  std::string TextAt(const Json& value, const std::string& path) const {
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
      ContentError(_file, "entry " + Quoted(path) + " must be a non-empty text");
    return value.get<std::string>();
  }

  const std::filesystem::path& _file;
  const Json& _object;
  std::string _path;
};

SplashContent ReadSplash(const Section& section) {
  section.Expect({"title", "tagline", "musicClips"});
  return {section.Text("title"), section.Text("tagline"), section.Texts("musicClips")};
}

MainMenuContent ReadMainMenu(const Section& section) {
  section.Expect(
      {"rateusLink", "moregamesLink", "privacyLink", "welcomeText", "playHint", "stableHint"});
  return {section.Link("rateusLink"),  section.Link("moregamesLink"), section.Link("privacyLink"),
          section.Text("welcomeText"), section.Text("playHint"),      section.Text("stableHint")};
}

ModeEntry ReadMode(const Section& section) {
  section.Expect({"scene", "title", "blurb"});
  return {section.Text("scene"), section.Text("title"), section.Text("blurb")};
}

ModeSelectionContent ReadModeSelection(const Section& section) {
  section.Expect({"modes", "comingSoonText", "playHint", "upgradeHint"});
  ModeSelectionContent content{section.Objects("modes", ReadMode), section.Text("comingSoonText"),
                               section.Text("playHint"), section.Text("upgradeHint")};
  section.RequireCount("modes", content.modes.size(), kModeCount);
  return content;
}

}  // namespace

FrontendContent LoadFrontendContent(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / kFileName;
  const Json json = roster::ReadContentObject(file);
  const Section root(file, json, "");
  root.Expect({"splash", "mainMenu", "modeSelection"});
  return {ReadSplash(root.Object("splash")), ReadMainMenu(root.Object("mainMenu")),
          ReadModeSelection(root.Object("modeSelection"))};
}

}  // namespace furlong::frontend
