#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/world.h"

namespace balance {

// A fresh data folder under the lab's work folder, removed with everything in it.
class LabFolder {
 public:
  LabFolder(const std::filesystem::path& workFolder, const std::string& name);
  ~LabFolder();
  LabFolder(const LabFolder&) = delete;
  LabFolder& operator=(const LabFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// Where the lab's data folders go: memory when the machine offers it, as every saved
// preference is flushed to disk.
std::filesystem::path DefaultWorkFolder();

// A world over the folder with the race, an empty stand-in for the derby, and a "HorseStable"
// that holds only the stable's roster manager, which draws the visit's market and studs.
std::unique_ptr<engine::World> MakeLabWorld(const std::filesystem::path& dataFolder, uint64_t seed);

}  // namespace balance
