#pragma once
// Writes the saved record in the .NET binary formatter's stream format (MS-NRBF), record for
// record as the formatter itself writes a record built afresh: the same object ids, the same
// order of objects, the same layouts for dictionaries and lists (hash size and list capacity as
// they grow from empty), equal strings written once and referred to afterwards, and runs of
// nulls folded. A map or list written empty is one that never held entries.
#include <string>
#include <string_view>

#include "progress/GameProgressData.h"

namespace quorb {

class NrbfWriter {
 public:
  // The library that declares the game's own types: the default assembly of the engine's game
  // scripts, so that files stay readable by the builds that wrote the older ones.
  static constexpr std::string_view LIBRARY_NAME = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::string Write(const GameProgressData& data);
  // Replaces the content of `out`, reusing its capacity.
  static void Write(const GameProgressData& data, std::string& out);
};

}  // namespace quorb
