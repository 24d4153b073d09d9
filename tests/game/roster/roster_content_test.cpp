/*
 * Checks how the names, coats and per-scene limits are read from three JSON files and handed to
 * the horse manager. One test reads the game's own content folder; the others start from small
 * valid files in a temporary folder and may replace or remove one of them. The loaders report a
 * fault by throwing a std::runtime_error whose message gives the file's path and what is wrong,
 * with the entry where there is one. The last two tests join the parts in a World, first with good
 * content and then with a fault raised while a scene is built.
 */
#include "game/roster/roster_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/files.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/roster/roster_setup.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

constexpr const char* kValidNames = R"({"horseNames": ["Ada"], "surNames": ["Cole"]})";
constexpr const char* kValidCoats =
    R"({"horseTexture": [{"name": "Bay", "color": "#8B4A2B", "shade": 0.35}]})";
// Just two scenes are listed, which is enough to load the settings of HorseStable: scenes that are
// not asked for may be left out.
constexpr const char* kValidRoster =
    R"({"HorseStable": {"maxHorsesInStore": 6, "maxStudsForBreeding": 4},
        "Derby": {"maxHorsesInStore": 0, "maxStudsForBreeding": 0}})";

template <class Table>
void ExpectUnique(const Table& names) {
  // A set drops repeats, so its size equals the table's size just when no entry occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(ShippedRosterContent, HoldsTheNameTablesTheCoatsAndEverySceneWithAManager) {
  const auto folder = ContentFolder();
  const HorseNames names = LoadHorseNames(folder);
  // Lower limits instead of exact counts let the content grow without a change here.
  EXPECT_GE(names.horseNames.size(), 50u);
  EXPECT_GE(names.surNames.size(), 50u);
  ExpectUnique(names.horseNames);
  ExpectUnique(names.surNames);

  const auto coats = LoadCoats(folder);
  EXPECT_GE(coats.size(), 12u);
  for (const auto& coat : coats) {
    EXPECT_FALSE(coat.name.empty());
    EXPECT_GE(coat.texture.shade, 0.0f);
    EXPECT_LE(coat.texture.shade, 1.0f);
  }

  // A scene without an entry makes the loader throw, so returning at all shows that the entry
  // exists.
  for (const char* scene : {"MainMenu", "HorseStable", "Derby", "Gameplay"})
    EXPECT_NO_THROW(LoadRosterSettings(folder, scene)) << scene;
  EXPECT_EQ(LoadRosterSettings(folder, "MainMenu").maxHorsesInStore, 0)
      << "the menu only shows the player's own horse";
  EXPECT_GE(LoadRosterSettings(folder, "HorseStable").maxStudsForBreeding, 1)
      << "the breeding pen needs a stud to show";
  EXPECT_GE(LoadRosterSettings(folder, "HorseStable").maxHorsesInStore, 1);
}

// A content folder of small valid files, for a test to spoil one of.
struct ScratchContent {
  // Members are ready before a constructor body runs, so the folder exists when these files are
  // written although it is declared further down.
  ScratchContent() {
    Write("horse_names.json", kValidNames);
    Write("coats.json", kValidCoats);
    Write("roster.json", kValidRoster);
  }
  // ASSERT_TRUE returns from the function on failure, so it can stand only in one that returns
  // void and not in a constructor. A failed write ends this call, while the caller runs on.
  void Write(const std::string& file, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / file, text));
  }

  testing_support::TempFolder folder;
};

// Holds a ScratchContent instead of deriving from it, so the table of faults can make its own one
// for each case without this fixture.
class RosterContentTest : public ::testing::Test {
 protected:
  void Write(const std::string& file, const std::string& text) { content.Write(file, text); }
  const std::filesystem::path& Folder() const { return content.folder.Path(); }

  ScratchContent content;
};

TEST_F(RosterContentTest, LoadsTablesAndSettingsAsWritten) {
  Write("coats.json", R"({"horseTexture": [{"name": "Bay", "color": "#FF8000", "shade": 0.5},
                                           {"name": "Black", "color": "#000000", "shade": 1}]})");

  const auto coats = LoadCoats(Folder());
  ASSERT_EQ(coats.size(), 2u);
  EXPECT_EQ(coats[0].name, "Bay");
  // FF is 255 and gives 1, 80 is 128 and gives 128/255, and 00 gives 0. The text has no alpha, so
  // the colour is opaque.
  EXPECT_EQ(coats[0].texture.color, (engine::Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(coats[0].texture.shade, 0.5f);
  EXPECT_EQ(ColoursOf(coats).horseTexture, (std::vector<std::string>{"Bay", "Black"}));

  const HorseNames names = LoadHorseNames(Folder());
  EXPECT_EQ(names.horseNames, std::vector<std::string>{"Ada"});
  EXPECT_EQ(names.surNames, std::vector<std::string>{"Cole"});

  const RosterSettings stable = LoadRosterSettings(Folder(), "HorseStable");
  EXPECT_EQ(stable.maxHorsesInStore, 6);
  EXPECT_EQ(stable.maxStudsForBreeding, 4);
}

TEST_F(RosterContentTest, RegisteredCoatsAreDrawableUnderTheirNames) {
  Write("coats.json", R"({"horseTexture": [{"name": "Dun", "color": "#336699", "shade": 0.25}]})");
  engine::TextureLibrary textures;

  RegisterCoats(LoadCoats(Folder()), textures);

  ASSERT_TRUE(textures.Contains("Dun"));
  // Hex 33, 66 and 99 are 51, 102 and 153; divided by 255 they give 0.2, 0.4 and 0.6.
  EXPECT_EQ(textures.Find("Dun").color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(textures.Find("Dun").shade, 0.25f);
}

// Each case spoils one file and gives a piece of the expected message. Entries are named by their
// path with indexes from 0, so horseTexture[1].color is the colour of the second coat. Unknown
// members are refused at the top level and inside entries, so a misspelt key cannot pass
// unnoticed. Settings are checked beyond the requested scene: loading HorseStable fails on a bad
// Gameplay or Splash entry as well.
TEST(RosterContentFaults, NameTheFileAndTheEntry) {
  const auto names = [](const std::filesystem::path& f) { LoadHorseNames(f); };
  const auto coats = [](const std::filesystem::path& f) { LoadCoats(f); };
  const auto stable = [](const std::filesystem::path& f) { LoadRosterSettings(f, "HorseStable"); };
  const struct {
    const char* file;
    const char* text;
    std::function<void(const std::filesystem::path&)> load;
    const char* fragment;
  } cases[] = {
      {"horse_names.json", "{\"horseNames\": [\"Ada\"],", names, "is not valid JSON"},
      {"horse_names.json", "[\"Ada\"]", names, "must hold one JSON object"},
      {"horse_names.json", R"({"horseNames": ["Ada"]})", names, "surNames: missing member"},
      {"horse_names.json", R"({"horseNames": [], "surNames": ["Cole"]})", names,
       "horseNames: must be a list of at least one entry"},
      {"horse_names.json", R"({"horseNames": "Ada", "surNames": ["Cole"]})", names,
       "horseNames: must be a list"},
      {"horse_names.json", R"({"horseNames": ["Ada"], "surNames": ["Cole", 7]})", names,
       "surNames[1]: must be a non-empty text"},
      {"horse_names.json", R"({"horseNames": [""], "surNames": ["Cole"]})", names,
       "horseNames[0]: must be a non-empty text"},
      {"horse_names.json", R"({"horseNames": ["Ada"], "surNames": ["Cole"], "nick": []})", names,
       "nick: unknown member"},
      {"coats.json", R"({"coats": []})", coats, "coats: unknown member"},
      {"coats.json", R"({"horseTexture": []})", coats,
       "horseTexture: must be a list of at least one entry"},
      {"coats.json", R"({"horseTexture": ["Bay"]})", coats, "horseTexture[0]: must be an object"},
      {"coats.json", R"({"horseTexture": [{"name": "Bay", "shade": 0.3}]})", coats,
       "horseTexture[0].color: missing member"},
      {"coats.json",
       R"({"horseTexture": [{"name": "Bay", "color": "#000000", "shade": 0},
                            {"name": "Dun", "color": "#12345", "shade": 0}]})",
       coats, "horseTexture[1].color: must be a colour written #rrggbb"},
      {"coats.json", R"({"horseTexture": [{"name": "Dun", "color": "#12345G", "shade": 0}]})",
       coats, "horseTexture[0].color: must be a colour"},
      {"coats.json", R"({"horseTexture": [{"name": "Dun", "color": "#123456", "shade": 1.5}]})",
       coats, "horseTexture[0].shade: must be a number from 0 to 1"},
      {"coats.json", R"({"horseTexture": [{"name": "", "color": "#123456", "shade": 0}]})", coats,
       "horseTexture[0].name: must be a non-empty text"},
      {"coats.json",
       R"({"horseTexture": [{"name": "Dun", "color": "#123456", "shade": 0, "spots": 1}]})", coats,
       "horseTexture[0].spots: unknown member"},
      {"coats.json",
       R"({"horseTexture": [{"name": "Dun", "color": "#123456", "shade": 0},
                            {"name": "Dun", "color": "#654321", "shade": 0}]})",
       coats, R"(horseTexture[1]: repeats the name "Dun")"},
      {"roster.json", R"({"Derby": {"maxHorsesInStore": 0, "maxStudsForBreeding": 0}})", stable,
       "HorseStable: missing member"},
      {"roster.json", R"({"HorseStable": {"maxHorsesInStore": 6, "maxStudsForBreeding": -1}})",
       stable, "HorseStable.maxStudsForBreeding: must be a whole number from 0 up"},
      {"roster.json", R"({"HorseStable": {"maxHorsesInStore": "6", "maxStudsForBreeding": 1}})",
       stable, "HorseStable.maxHorsesInStore: must be a whole number"},
      {"roster.json", R"({"HorseStable": {"maxHorsesInStore": 2.5, "maxStudsForBreeding": 1}})",
       stable, "HorseStable.maxHorsesInStore: must be a whole number"},
      {"roster.json", R"({"HorseStable": {"maxHorsesInStore": 6}})", stable,
       "HorseStable.maxStudsForBreeding: missing member"},
      {"roster.json",
       R"({"HorseStable": {"maxHorsesInStore": 6, "maxStudsForBreeding": 1},
           "Gameplay": {"maxHorses": 0}})",
       stable, "Gameplay.maxHorses: unknown member"},
      {"roster.json",
       R"({"HorseStable": {"maxHorsesInStore": 6, "maxStudsForBreeding": 1},
           "Splash": {"maxHorsesInStore": 0, "maxStudsForBreeding": 0}})",
       stable, "Splash: unknown member"},
      {"roster.json", R"({"HorseStable": 6})", stable, "HorseStable: must be an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // New files for each case, so that one spoiled file cannot cause the fault expected of the
    // next.
    ScratchContent fresh;
    fresh.Write(c.file, c.text);
    try {
      c.load(fresh.folder.Path());
      // Reached when the load does not throw. It records the failure and lets the loop go on to
      // the next case.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find((fresh.folder.Path() / c.file).string() + ": "), std::string::npos)
          << message;
      EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
  }
}

TEST_F(RosterContentTest, AMissingFileIsNamed) {
  std::filesystem::remove(Folder() / "coats.json");
  try {
    LoadCoats(Folder());
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    // The whole message is compared here, as no entry can be named when the file cannot be read.
    EXPECT_EQ(std::string(error.what()), (Folder() / "coats.json").string() + ": cannot be read");
  }
}

TEST_F(RosterContentTest, SetUpGivesTheManagerTheTablesAndTheSceneCounts) {
  // Save data gets a folder of its own, apart from the content folder of the fixture.
  testing_support::TempFolder data;
  engine::World world{engine::WorldSettings{.dataFolder = data.Path()}};
  auto& manager =
      world.CreateObject("HorsesDataManager").AddComponent<HorsesDataManager>(world.dataFolder());

  SetUpHorsesDataManager(manager, Folder(), "HorseStable", world.textures());

  EXPECT_EQ(manager.horseNames.horseNames, std::vector<std::string>{"Ada"});
  // The manager receives coat names, and the texture library holds the same names, so a name drawn
  // for a horse can be looked up there. No frame is needed for this.
  EXPECT_EQ(manager.horseColours.horseTexture, std::vector<std::string>{"Bay"});
  EXPECT_EQ(manager.maxHorsesInStore, 6);
  EXPECT_EQ(manager.maxStudsForBreeding, 4);
  EXPECT_TRUE(world.textures().Contains("Bay"));
}

TEST_F(RosterContentTest, AContentFaultInASceneBuilderBecomesTheSceneLoadError) {
  Write("horse_names.json", R"({"horseNames": ["Ada"]})");
  testing_support::TempFolder data;
  engine::World world{engine::WorldSettings{.dataFolder = data.Path()}};
  // The loader's exception is thrown in this builder and must not leave LoadScene: it ends up as
  // text in sceneLoadError, with the file and the entry still named.
  world.RegisterScene("HorseStable", [&](engine::Scene& scene) {
    auto& manager =
        scene.CreateObject("HorsesDataManager").AddComponent<HorsesDataManager>(world.dataFolder());
    SetUpHorsesDataManager(manager, Folder(), "HorseStable", world.textures());
  });

  world.LoadScene("HorseStable");

  EXPECT_NE(world.sceneLoadError().find("horse_names.json: surNames: missing member"),
            std::string::npos)
      << world.sceneLoadError();
}

}  // namespace
}  // namespace furlong::roster
