#pragma once
// Reads the saved record from the .NET binary formatter's stream format (MS-NRBF).
//
// The save file is outside input, so this is a decoder, not a deserializer: no type is looked up
// or loaded by the names in the stream and nothing in it is run. It accepts the records that the
// formatter writes for this one record shape — in any order the format allows (forward
// references, objects written after the objects that refer to them, shared strings and shared
// objects, runs of nulls in arrays) — and refuses everything else. Every length is checked
// against the bytes left before anything is allocated for it, the stream is read front to back
// once, nesting is handled with an explicit stack, and the work is linear in the input's size.
#include <optional>
#include <string>
#include <string_view>

#include "progress/GameProgressData.h"

namespace quorb {

class NrbfReader {
 public:
  // The record, or nothing with `error` (if given) set to one line saying what is wrong and at
  // which byte offset.
  static std::optional<GameProgressData> Read(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace quorb
