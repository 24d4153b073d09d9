#pragma once

#include <filesystem>

namespace engine {

// Keeps a data folder to one running game: two games writing the same files would tear them.
// The lock lives in a file in the folder and ends with this object or with the process.
class FolderLock {
 public:
  // Takes the lock when no other process holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace engine
