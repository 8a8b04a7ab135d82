// The save tool's JSON from any bytes: refused with a reason, or a record that comes back the
// same from its own JSON and from the save file format.
#include "FuzzSupport.h"
#include "progress/GameProgressJson.h"
#include "progress/GameProgressLimits.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

using namespace quorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<GameProgressData> record = GameProgressJson::FromJson(fuzz::Text(data, size), &error);
  if (!record) {
    QUORB_FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
    return 0;
  }
  const std::optional<GameProgressData> again = GameProgressJson::FromJson(GameProgressJson::ToJson(*record));
  QUORB_FUZZ_CHECK(again && *again == *record);
  const std::optional<GameProgressData> saved = NrbfReader::Read(NrbfWriter::Write(*record));
  QUORB_FUZZ_CHECK(saved && *saved == *record);
  // Whatever the file held, once brought within the game's limits it stays there.
  GameProgressData clamped = *record;
  GameProgressLimits::Clamp(clamped);
  QUORB_FUZZ_CHECK(GameProgressLimits::Clamp(clamped).empty());
  return 0;
}
