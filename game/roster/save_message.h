#pragma once

#include <string>
#include <string_view>

namespace furlong::roster {

// A save file holds one binary-serialized message whose root object is a single string: the
// record's JSON text. Anything after the message's end record is not part of it.

// The complete message carrying the text.
std::string EncodeSaveMessage(std::string_view text);

struct DecodedSaveMessage {
  // The root string; views into the decoded bytes.
  std::string_view text;
  // Why the bytes hold no readable first message; empty when text is valid.
  std::string failure;

  bool ok() const { return failure.empty(); }
};

// Reads the first message of the bytes and ignores whatever follows its end record.
DecodedSaveMessage DecodeSaveMessage(std::string_view bytes);

}  // namespace furlong::roster
