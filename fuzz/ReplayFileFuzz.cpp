// Replay files on arbitrary bytes: the reader must never crash or hang, whatever it accepts
// must keep its frames in order within the bounds, and a header it accepts must describe a
// run that can start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ReplayStart.h"
#include "platform/replay/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorb::platform::InputRecording;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto recording = InputRecording::Parse(text, &error);
  if (!recording) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::uint64_t last = 0;
  for (const auto& e : recording->entries) {
    if (e.frame < last || e.frame > InputRecording::MAX_FRAMES) std::abort();
    last = e.frame;
  }
  if (recording->complete && recording->frames < last) std::abort();
  const auto start = quorb::ReplayStart::FromHeader(recording->header, &error);
  if (start && (start->width < 16 || start->height < 16 || start->save.size() > quorb::ReplayStart::MAX_SAVE_BYTES))
    std::abort();
  return 0;
}
