/*
 * Packs a list of file changes into one byte string and reads it back. The string holds a magic
 * line, a version, an entry count, the entries and, last, a checksum over all that comes before
 * it. Decoding compares the checksum before it parses any entry, then still checks version, count,
 * kinds and paths, and gives back either the whole list or nothing.
 */
#include "engine/detail/journal_file.h"

#include <cstdint>

#include "engine/byte_cursor.h"

namespace engine::detail {
namespace {

constexpr std::string_view kMagic = "furlong save journal\n";
constexpr uint32_t kVersion = 1;
constexpr char kWrite = 'W';
constexpr char kDelete = 'D';
// Bounds that no real commit comes near; past them the journal is taken as damaged.
constexpr uint32_t kMostEntries = 100000;
constexpr uint32_t kLongestPath = 4096;

// 64-bit FNV-1a: enough to tell a torn or damaged journal from a whole one.
uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char byte : bytes) {
    hash ^= static_cast<uint8_t>(byte);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::optional<JournalEntry> ReadEntry(ByteCursor& in) {
  uint8_t kind = 0;
  uint32_t pathLength = 0;
  std::string_view path;
  if (!in.Read(kind) || !in.Read(pathLength) || pathLength > kLongestPath ||
      !in.Bytes(pathLength, path) || !IsPathInsideFolder(path))
    return std::nullopt;
  JournalEntry entry{std::string(path), std::nullopt};
  // A deletion ends after its path, so the next byte already belongs to the next entry.
  if (kind == kDelete) return entry;
  uint64_t length = 0;
  std::string_view bytes;
  if (kind != kWrite || !in.Read(length) || !in.Bytes(length, bytes)) return std::nullopt;
  entry.bytes = std::string(bytes);
  return entry;
}

}  // namespace

bool IsPathInsideFolder(std::string_view path) {
  // The trailing slash has to be caught here: for "a/" the loop would check "a", be left with an
  // empty rest and accept the path.
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  // Checks one part per round: "a/../b" passes "a", then fails on "..".
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos)
      return false;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return true;
}

std::string EncodeJournal(const std::vector<JournalEntry>& entries) {
  std::string out(kMagic);
  AppendLittleEndian(out, kVersion);
  AppendLittleEndian(out, static_cast<uint32_t>(entries.size()));
  for (const JournalEntry& entry : entries) {
    out.push_back(entry.bytes ? kWrite : kDelete);
    AppendLittleEndian(out, static_cast<uint32_t>(entry.path.size()));
    out.append(entry.path);
    if (!entry.bytes) continue;
    AppendLittleEndian(out, static_cast<uint64_t>(entry.bytes->size()));
    out.append(*entry.bytes);
  }
  // The checksum is computed before the call appends it, so it covers everything but its own eight
  // bytes, just as DecodeJournal cuts them off.
  AppendLittleEndian(out, Checksum(out));
  return out;
}

std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view bytes) {
  // The size check also keeps the subtraction below from wrapping round.
  if (bytes.size() < kMagic.size() + sizeof(uint64_t) || !bytes.starts_with(kMagic))
    return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint64_t));
  ByteCursor trailer(bytes.substr(body.size()));
  uint64_t checksum = 0;
  if (!trailer.Read(checksum) || checksum != Checksum(body)) return std::nullopt;

  ByteCursor in(body.substr(kMagic.size()));
  uint32_t version = 0;
  uint32_t count = 0;
  if (!in.Read(version) || version != kVersion || !in.Read(count) || count > kMostEntries)
    return std::nullopt;
  std::vector<JournalEntry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    auto entry = ReadEntry(in);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  // Bytes left over mean that the count and the entries disagree.
  if (!in.empty()) return std::nullopt;
  return entries;
}

}  // namespace engine::detail
