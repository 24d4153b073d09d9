#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Makes the file writes of one player action reach the data folder all together or not at all.
// While a scope is open, writes and deletions under the folder wait in memory, and reads through
// engine/files.h see them. The outermost End writes the complete new contents of every changed
// file into one journal file and makes it durable, applies the files with crash-safe writes and
// removes the journal. A start that finds a complete journal applies it again; an incomplete one
// never committed and is discarded. Outside a scope each write is its own commit.
class SaveJournal {
 public:
  static constexpr std::string_view kFileName = "saves.journal";

  // Removes the temporary files a kill left, finishes or discards a journal, then handles the
  // writes under the folder that this thread makes.
  explicit SaveJournal(std::filesystem::path dataFolder);
  ~SaveJournal();
  SaveJournal(const SaveJournal&) = delete;
  SaveJournal& operator=(const SaveJournal&) = delete;

  // Opens a scope; a scope opened inside another joins it.
  void Begin();
  // Closes the scope Begin opened; the outermost one commits. False when the commit failed, and
  // then nothing of the scope reached the disk.
  bool End();
  bool open() const { return _depth > 0; }

  // Called whenever a save under the folder fails: a lone write or a whole commit.
  std::function<void()> onFailure;

  // --- for engine/files.h ---
  bool Covers(const std::filesystem::path& path) const;
  // Stages the write inside a scope, else commits it at once. False when it failed.
  bool Write(const std::filesystem::path& path, std::string_view bytes);
  bool Delete(const std::filesystem::path& path);
  // What a path holds once the waiting writes land: nothing when none waits for it, else its
  // contents, or an empty optional when it is to be deleted.
  std::optional<std::optional<std::string>> Pending(const std::filesystem::path& path) const;

 private:
  // A file's new contents, or nothing for a deletion, by its path relative to the folder.
  using Changes = std::map<std::string, std::optional<std::string>>;

  std::optional<std::string> RelativeName(const std::filesystem::path& path) const;
  std::filesystem::path JournalFile() const;
  bool Stage(const std::filesystem::path& path, std::optional<std::string> bytes);
  bool Commit();
  // Applies every change; those that fail stay waiting, and the journal stays for the next start.
  void Apply(Changes changes);
  bool OnDisk(const Changes::value_type& change) const;
  bool ApplyChange(const Changes::value_type& change) const;
  void Recover();
  bool Fail();

  std::filesystem::path _folder;
  int _depth = 0;
  Changes _staged;
  // Committed in the journal file, not yet all applied: a write failed after the commit.
  Changes _unapplied;
};

namespace detail {
// The journal that handles writes to the path on this thread, or none.
SaveJournal* JournalFor(const std::filesystem::path& path);
}  // namespace detail

}  // namespace engine
