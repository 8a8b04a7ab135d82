#pragma once
// The recording and the playing back of a run's inputs (--record FILE, --replay FILE).
//
// A recording holds how the run began (ReplayStart) and every input, frame by frame. A replay
// takes its seed, level and screen size from it, starts in a fresh data folder seeded with the
// recorded progress and settings (removed again at the end) with its wall clock set to the
// recorded start, queues the recorded inputs in their frames instead of the live ones, sends
// nothing out (no install request, no store page), and runs exactly the recorded frames, so it
// ends with the recorded status line.
//
//   RunInputs inputs;
//   inputs.Prepare(cmd, &error);                  // before the data folder is opened
//   ... start the services, then inputs.AfterServices();
//   inputs.Begin(runtime, cmd, startLevel, clock, fixedStep, &error);  // once the runtime stands
//   for (i = 0; inputs.Continue(i, limit, ended); ++i) {
//     engine.Frame(inputs.BeforeFrame(i, delta));
//     inputs.AfterFrame();
//   }
//   inputs.Finish();
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/ReplayStart.h"
#include "levels/GameMode.h"
#include "platform/replay/InputPlayback.h"
#include "platform/replay/InputRecorder.h"
#include "platform/replay/InputRecording.h"
#include "platform/storage/TimeSpan.h"

namespace quorb {

class Runtime;
class WallClock;

class RunInputs {
 public:
  RunInputs() = default;
  ~RunInputs();
  RunInputs(const RunInputs&) = delete;
  RunInputs& operator=(const RunInputs&) = delete;

  // For a replay: reads the recording and sets the run's seed, level, size and data folder in
  // `cmd`. False with one line in `error` when the recording cannot be used.
  bool Prepare(CommandLine& cmd, std::string* error);
  bool Replaying() const { return recording.has_value(); }
  bool Recording() const { return recorder.has_value(); }
  // The wall clock's shift that makes a replay's clock start at the recorded moment.
  platform::TimeSpan ReplayClockOffset() const;

  // Once the stores are open: a replay takes the recorded secure settings and turns off
  // everything that would leave the machine.
  void AfterServices();
  // Once the runtime stands, before the first frame. A recording writes its header here;
  // false with the reason in `error` when its file cannot be written.
  bool Begin(Runtime& runtime, const CommandLine& cmd, std::optional<std::pair<GameMode, int>> startLevel,
             const WallClock& clock, bool fixedStep, std::string* error);

  // Whether frame `frame` (from 0) runs: a replay runs its recorded frames; a live run its
  // `limit` (0: no limit) until `levelEnded`, if it ends with its level.
  bool Continue(std::uint64_t frame, std::uint64_t limit, bool levelEnded) const;
  // Before each frame: what it starts with; returns its length (the recorded one in a replay).
  float BeforeFrame(std::uint64_t frame, float delta);
  void AfterFrame();
  // The window's focus and size changes of a live run.
  void Focus(bool focused);
  void Size(int width, int height);
  // A recording writes its end line; false (with `error`) if any line could not be written.
  bool Finish(std::string* error);

 private:
  std::optional<platform::InputRecording> recording;
  std::optional<ReplayStart> start;
  std::optional<platform::InputPlayback> playback;
  std::optional<platform::InputRecorder> recorder;
  std::string recordPath;
  std::string replayFolder;
  Runtime* runtime = nullptr;
};

}  // namespace quorb
