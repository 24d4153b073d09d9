/*
 * Checks where the program looks for its content: at the installed place relative to its own
 * folder, then in a folder named content beside it, with an environment variable above both. The
 * tests build the candidate folders under a temporary root, because what exists on disk decides
 * the choice.
 */
#include "game/content_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "tests/support/temp_folder.h"

namespace furlong {
namespace {

namespace fs = std::filesystem;

class ContentPath : public testing::Test {
 protected:
  fs::path Folder(const fs::path& relative) {
    fs::create_directories(root.Path() / relative);
    return root.Path() / relative;
  }

  testing_support::TempFolder root;
};

TEST_F(ContentPath, AnInstalledProgramReadsTheContentBesideItsBinFolder) {
  const fs::path bin = Folder("usr/bin");
  // The macro is a path relative to the program's folder, so the result is compared with its dot
  // segments folded away.
  const fs::path shared = Folder((fs::path("usr/bin") / FURLONG_CONTENT_FROM_PROGRAM));
  EXPECT_EQ(ContentFolderBeside(bin), shared.lexically_normal());
}

TEST_F(ContentPath, AProgramInABuildTreeReadsTheContentFolderBesideIt) {
  const fs::path app = Folder("build/app");
  Folder("build/app/content");
  EXPECT_EQ(ContentFolderBeside(app), app / "content");
}

TEST_F(ContentPath, TheInstalledPlaceComesFirst) {
  const fs::path bin = Folder("usr/bin");
  Folder("usr/bin/content");
  const fs::path shared = Folder((fs::path("usr/bin") / FURLONG_CONTENT_FROM_PROGRAM));
  EXPECT_EQ(ContentFolderBeside(bin), shared.lexically_normal());
}

TEST_F(ContentPath, WithNeitherTheInstalledPlaceIsNamed) {
  const fs::path bin = Folder("opt/bin");
  // Neither candidate was created, so the returned path need not exist.
  EXPECT_EQ(ContentFolderBeside(bin), (bin / FURLONG_CONTENT_FROM_PROGRAM).lexically_normal());
}

TEST_F(ContentPath, TheEnvironmentOverridesAndAnEmptyValueDoesNot) {
  // Taken first because the environment belongs to the whole process; the last setenv puts this
  // path back for the tests that follow.
  const std::string shipped = ContentFolder().string();
  const fs::path chosen = Folder("mine");
  setenv("FURLONG_CONTENT_DIR", chosen.c_str(), 1);
  const fs::path overridden = ContentFolder();
  setenv("FURLONG_CONTENT_DIR", "", 1);
  const fs::path unset = ContentFolder();
  setenv("FURLONG_CONTENT_DIR", shipped.c_str(), 1);
  EXPECT_EQ(overridden, chosen);
  EXPECT_EQ(unset, ContentFolderBeside(engine::ProgramFolder()));
}

}  // namespace
}  // namespace furlong
