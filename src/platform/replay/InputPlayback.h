#pragma once
// Gives a recording's inputs back to a run, frame by frame: before frame i, everything stamped
// i is queued again (inputs and pointer events), focus changes and window sizes are applied,
// and the frame's time is handed out.
//
//   InputPlayback playback(recording);
//   for (i = 0; i < recording.frames; ++i) engine.Frame(playback.BeforeFrame(i, engine, input, ui));
#include <cstddef>
#include <cstdint>

#include "platform/replay/InputRecording.h"

namespace quorb::platform {

class Engine;
class InputSystem;
class UiSystem;

class InputPlayback {
 public:
  // `recording` must outlive the playback.
  explicit InputPlayback(const InputRecording& recording) : recording(&recording) {}

  // Applies what frame `frame` (counted from 0) starts with and returns its length.
  float BeforeFrame(std::uint64_t frame, Engine& engine, InputSystem& input, UiSystem& ui);
  bool Done(std::uint64_t frame) const { return frame >= recording->frames; }

 private:
  const InputRecording* recording;
  std::size_t next = 0;
  float lastDelta = 0;
};

}  // namespace quorb::platform
