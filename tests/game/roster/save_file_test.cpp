/*
 * Checks how records are written to and read from single save files, down to the byte. A record is
 * turned into JSON text, wrapped in a save message and written in one of two modes: Create
 * replaces the whole file, while OpenExisting writes over the start of a file that must already be
 * there. The second mode can leave old bytes behind a shorter message, so reading has to stop at
 * the end of the message. The remaining tests cover members that are absent and files that cannot
 * be read, where the caller's record must stay untouched.
 */
#include "game/roster/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/record_text.h"
#include "game/roster/save_message.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

// Gives every test its own folder, so the same file names can be used in several tests without one
// seeing the files of another.
class SaveFileTest : public ::testing::Test {
 protected:
  std::filesystem::path File(const char* name) const { return folder.Path() / name; }
  // A missing file gives the text <missing> instead of an empty optional, so a comparison fails
  // with a readable message.
  static std::string Bytes(const std::filesystem::path& path) {
    return engine::ReadFileBytes(path).value_or("<missing>");
  }

  testing_support::TempFolder folder;
};

// Builds an index that agrees with itself. The last id is taken as the highest, so ids must be in
// ascending order: {1, 5} gives a count of 2 and a highest id of 5, and an empty list gives 0 for
// both.
OwnedHorses Owning(std::vector<int32_t> ids) {
  OwnedHorses owned;
  owned.ownedHorsesCount = static_cast<int32_t>(ids.size());
  owned.currentMaxID = ids.empty() ? 0 : ids.back();
  // Moved last, because the count and the highest id are read from the list before it is given
  // away.
  owned.ownedHorseIds = std::move(ids);
  return owned;
}

TEST_F(SaveFileTest, CreateHoldsExactlyOneMessage) {
  const auto path = File("OwnedHorses.txt");
  // The filler is longer than the message that replaces it, so a write that did not shorten the
  // file would leave some of it at the end.
  ASSERT_TRUE(engine::WriteFileAtomic(path, std::string(500, 'z')));

  WriteSaveFile(path, Owning({1, 2}), OpenMode::Create);

  EXPECT_EQ(Bytes(path), EncodeSaveMessage(ToText(Owning({1, 2}))));
}

TEST_F(SaveFileTest, OwnedHorsesWithAFewIdsTakeOneLengthByteAndAHorseTwo) {
  const auto owned = File("OwnedHorses.txt");
  const auto horse = File("Horse1.txt");
  HorseData record;
  record.horseName = "Misty Dawn";
  record.spotsActive = std::vector<bool>(6, true);
  WriteSaveFile(owned, Owning({1, 2, 3}), OpenMode::Create);
  WriteSaveFile(horse, record, OpenMode::Create);

  const std::string ownedBytes = Bytes(owned);
  // The length of the text starts at offset 22. A clear top bit means that this byte is the whole
  // length, which holds for texts of up to 127 bytes.
  EXPECT_LT(static_cast<unsigned char>(ownedBytes[22]), 0x80);
  EXPECT_EQ(ownedBytes.size(), 22 + 1 + ToText(Owning({1, 2, 3})).size() + 1);

  const std::string horseBytes = Bytes(horse);
  const size_t textSize = ToText(record).size();
  // Two length bytes cover 128 to 16383, so these checks make sure the record is in that range
  // before the bytes are compared.
  ASSERT_GE(textSize, 128u);
  ASSERT_LT(textSize, 16384u);
  // The first byte holds the low seven bits with the top bit set to say that another follows, and
  // the second holds the rest. A text of 500 bytes would give 0xF4 and 0x03, as 3 * 128 + 116 is
  // 500.
  EXPECT_EQ(static_cast<unsigned char>(horseBytes[22]), (textSize & 0x7F) | 0x80);
  EXPECT_EQ(static_cast<unsigned char>(horseBytes[23]), textSize >> 7);
  EXPECT_EQ(horseBytes.size(), 22 + 2 + textSize + 1);
}

TEST_F(SaveFileTest, UpdateOfAShorterRecordKeepsTheOldTailAndReadsAsTheShorterOne) {
  const auto path = File("OwnedHorses.txt");
  WriteSaveFile(path, Owning({1, 2, 3, 4, 5}), OpenMode::Create);
  const std::string before = Bytes(path);

  // Going from five ids to two makes the message shorter, and this mode does not cut the file, so
  // the end of the old message stays behind the new one.
  WriteSaveFile(path, Owning({1, 5}), OpenMode::OpenExisting);

  const std::string message = EncodeSaveMessage(ToText(Owning({1, 5})));
  // The substr below throws if its start lies beyond the old bytes, and with no shorter message
  // there would be no tail to test.
  ASSERT_LT(message.size(), before.size());
  EXPECT_EQ(Bytes(path), message + before.substr(message.size()));
  OwnedHorses read;
  ASSERT_TRUE(ReadSaveFile(path, read));
  EXPECT_EQ(read, Owning({1, 5}));
}

TEST_F(SaveFileTest, UpdateOfALongerRecordReplacesEverything) {
  const auto path = File("OwnedHorses.txt");
  WriteSaveFile(path, Owning({1}), OpenMode::Create);

  WriteSaveFile(path, Owning({1, 2, 3}), OpenMode::OpenExisting);

  // The longer message covers all the old bytes, so the file is the same as one written with
  // Create.
  EXPECT_EQ(Bytes(path), EncodeSaveMessage(ToText(Owning({1, 2, 3}))));
}

TEST_F(SaveFileTest, UpdateOfAMissingFileWritesNothing) {
  const auto path = File("Horse4.txt");

  // Nothing creates the file first. An update that did so would bring back the file of a horse
  // that has been removed.
  WriteSaveFile(path, HorseData{}, OpenMode::OpenExisting);

  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SaveFileTest, MissingMemberReadsAsZeroAndTheNextWriteAddsIt) {
  const auto path = File("Horse1.txt");
  HorseData stored;
  stored.horseID = 1;
  stored.jumpForce = 8;
  std::string text = ToText(stored);
  // The leading comma belongs to the piece that is cut out, so the text stays valid JSON. If the
  // member were written differently, find would return npos and erase would throw.
  const std::string member = R"(,"jumpForce":8.0)";
  text.erase(text.find(member), member.size());
  ASSERT_TRUE(engine::WriteFileAtomic(path, EncodeSaveMessage(text)));

  HorseData read;
  ASSERT_TRUE(ReadSaveFile(path, read));
  // Shows that the other members are still read when one is absent.
  EXPECT_EQ(read.horseID, 1);
  EXPECT_EQ(read.jumpForce, 0.0f);

  WriteSaveFile(path, read, OpenMode::OpenExisting);
  const std::string bytes = Bytes(path);
  const DecodedSaveMessage rewritten = DecodeSaveMessage(bytes);
  ASSERT_TRUE(rewritten.ok());
  // The update writes the full record, so the absent member is back with the zero it was read as.
  EXPECT_NE(rewritten.text.find(R"("jumpForce":0.0,)"), std::string::npos);
}

TEST_F(SaveFileTest, UnreadableFileLogsWhichFileAndWhyAndLeavesTheRecord) {
  const std::string valid = EncodeSaveMessage(R"({"horseID":3})");
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  // Each case fails at a later stage: no bytes at all, a message without its last four bytes, a
  // changed byte just after the 17-byte header, and a sound message whose text is not JSON.
  const std::vector<Case> cases = {
      {"empty", "", "the file is empty"},
      {"cut off", valid.substr(0, valid.size() - 4), "it is cut off"},
      {"other root", valid.substr(0, 17) + '\x05' + valid.substr(18), "its root is not a string"},
      {"bad JSON", EncodeSaveMessage(R"({"horseID":)"), "its text is not valid JSON"},
  };
  const auto path = File("Horse3.txt");
  for (const auto& [name, bytes, reason] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
    engine::LogCapture log;
    HorseData record;
    // An id that is in none of the files, so a record that was cleared or partly filled before the
    // failure would show.
    record.horseID = 77;

    EXPECT_FALSE(ReadSaveFile(path, record));

    EXPECT_EQ(record.horseID, 77);
    EXPECT_TRUE(log.Contains(path.string() + " cannot be read: " + reason, engine::LogLevel::Error))
        << (log.Lines().empty() ? "" : log.Lines().front().text);
  }
}

TEST_F(SaveFileTest, AFolderOrAnOversizedFileInPlaceOfASaveFileIsNamedAsSuch) {
  const auto folderInPlace = File("Horse4.txt");
  std::filesystem::create_directories(folderInPlace);
  const auto oversized = File("Horse5.txt");
  // The text is 2 << 20, or 2097152, spaces, twice the limit of 1048576 bytes. The message itself
  // is well formed, so the size has to be what the log names.
  ASSERT_TRUE(engine::WriteFileAtomic(oversized, EncodeSaveMessage(std::string(2 << 20, ' '))));
  engine::LogCapture log;
  HorseData record;

  EXPECT_FALSE(ReadSaveFile(folderInPlace, record));
  EXPECT_FALSE(ReadSaveFile(oversized, record));

  EXPECT_TRUE(log.Contains(folderInPlace.string() + " cannot be read: it is a folder, not a file",
                           engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains(oversized.string() + " cannot be read: it is larger than 1048576 bytes",
                           engine::LogLevel::Error));
  EXPECT_TRUE(std::filesystem::is_directory(folderInPlace));
}

}  // namespace
}  // namespace furlong::roster
