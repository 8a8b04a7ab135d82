/*
 * Replays recorded entries in order through a cursor that only moves forward, so frames must be
 * asked for in ascending order.
 */
#include "platform/replay/InputPlayback.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"

namespace quorb::platform {

float InputPlayback::BeforeFrame(std::uint64_t frame, Engine& engine, InputSystem& input, UiSystem& ui) {
  // Without a fixed step, a frame lacking a Delta entry repeats the last recorded length, which
  // starts at 0.
  float delta = recording->fixedStep > 0 ? recording->fixedStep : lastDelta;
  const auto& entries = recording->entries;
  // Using <= rather than == also applies entries stamped for frames that were skipped.
  for (; next < entries.size() && entries[next].frame <= frame; ++next) {
    const InputRecording::Entry& e = entries[next];
    switch (e.kind) {
      case InputRecording::Kind::Input: input.QueueRecorded(e.input); break;
      case InputRecording::Kind::Pointer: ui.InjectPointer(e.pointer, e.position, e.pointerId); break;
      case InputRecording::Kind::Focus: engine.ApplicationFocus(e.focused); break;
      case InputRecording::Kind::Size: Screen::SetSize(e.width, e.height); break;
      case InputRecording::Kind::Delta: delta = lastDelta = e.delta; break;
    }
  }
  return delta;
}

}  // namespace quorb::platform
