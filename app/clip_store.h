#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

// The sound file of a clip in the data folder's "audio" folder. The first time a clip is asked
// for, it is synthesised and stored there, a sound effect's as that effect and any other clip
// as a music loop; a file a person put there instead
// is kept. Nothing when the file cannot be written.
std::optional<std::filesystem::path> ClipFile(const std::filesystem::path& dataFolder,
                                              std::string_view clipName);

}  // namespace app
