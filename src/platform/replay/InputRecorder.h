#pragma once
// Writes a run's inputs to a replay file as they are queued (see InputRecording): every input
// and pointer event of the systems it is attached to, and the focus changes, window sizes and
// frame times the app reports. Each line reaches the file at once, so a run that crashes still
// leaves every input before the crash.
//
//   InputRecorder recorder(path, header, fixedStep);
//   recorder.Attach(input, ui);
//   loop: recorder.BeginFrame(delta); engine.Frame(delta); recorder.EndFrame();
//   recorder.Finish();
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/events/Subscription.h"
#include "platform/replay/InputRecording.h"

namespace quorb::platform {

class InputSystem;
class UiSystem;

class InputRecorder {
 public:
  // Writes the header line; `fixedStep` > 0 for runs whose frames all take that long.
  InputRecorder(const std::string& path, nlohmann::json header, float fixedStep);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // False (with the reason in error()) when the file could not be opened or written.
  bool ok() const { return !failed; }
  const std::string& error() const { return failure; }

  void Attach(InputSystem& input, UiSystem& ui);
  // Around each frame; `delta` is recorded for runs without a fixed step.
  void BeginFrame(float delta);
  void EndFrame();
  void Focus(bool focused);
  void Size(int width, int height);
  // The end line with the frame count; the file is closed.
  void Finish();

 private:
  // The frame whose input phase first sees what is queued now.
  std::uint64_t Stamp() const { return framesDone + (inFrame ? 1 : 0); }
  void Write(const InputRecording::Entry& entry);
  void WriteLine(const std::string& line);

  std::FILE* file = nullptr;
  bool failed = false;
  std::string failure;
  std::string path;
  float fixedStep = 0;
  std::uint64_t framesDone = 0;
  bool inFrame = false;
  Subscription inputs;
  Subscription pointers;
};

}  // namespace quorb::platform
