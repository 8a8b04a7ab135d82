// The save file reader on arbitrary bytes: it must never crash, hang or leak, and whatever it
// accepts must survive our writer and reader unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/GameProgressLimits.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<quorb::GameProgressData> record = quorb::NrbfReader::Read(bytes, &error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::optional<quorb::GameProgressData> again = quorb::NrbfReader::Read(quorb::NrbfWriter::Write(*record));
  if (!again || !(*again == *record)) std::abort();
  // Whatever the file held, once brought within the game's limits it stays there.
  quorb::GameProgressData clamped = *record;
  quorb::GameProgressLimits::Clamp(clamped);
  if (!quorb::GameProgressLimits::Clamp(clamped).empty()) std::abort();
  return 0;
}
