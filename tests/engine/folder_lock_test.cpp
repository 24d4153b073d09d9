/*
 * Takes a FolderLock on one temporary folder and checks that a second is refused until the first
 * is gone.
 */
#include "engine/folder_lock.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

TEST(FolderLock, OneHolderAtATimeAndFreeAgainOnceReleased) {
  testing_support::TempFolder folder;
  {
    const engine::FolderLock first(folder.Path());
    ASSERT_TRUE(first.held());
    const engine::FolderLock second(folder.Path());
    EXPECT_FALSE(second.held());
  }
  // Leaving the block destroyed first, which frees the folder.
  const engine::FolderLock afterwards(folder.Path());
  EXPECT_TRUE(afterwards.held());
}

}  // namespace
