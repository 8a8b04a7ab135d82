/*
 * Writes a run's inputs to a text file, one line per entry, after a header line. Attach subscribes
 * to queued inputs and pointer events; the caller reports focus, size and frame bounds itself.
 * Everything goes through Write, which stamps the frame, and WriteLine, which stops at the first
 * failure.
 */
#include "platform/replay/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace quorb::platform {

InputRecorder::InputRecorder(const std::string& path, nlohmann::json header, float fixedStep)
    : path(path), fixedStep(fixedStep) {
  // Mode "w" empties an existing file; "e" keeps the descriptor from being inherited by programs
  // started with exec.
  file = std::fopen(path.c_str(), "we");
  if (!file) {
    failed = true;
    failure = "cannot write " + path + ": " + std::strerror(errno);
    return;
  }
  std::setvbuf(file, nullptr, _IOLBF, 0);  // every line out at once
  WriteLine(InputRecording::HeaderLine(std::move(header), fixedStep));
}

InputRecorder::~InputRecorder() {
  if (file) std::fclose(file);
}

void InputRecorder::Attach(InputSystem& input, UiSystem& ui) {
  // The callbacks capture this, so the recorder must stay alive and in place while subscribed.
  inputs = input.onInputQueued.Subscribe([this](const QueuedInput& q) {
    InputRecording::Entry e;
    e.kind = InputRecording::Kind::Input;
    e.input = q;
    Write(e);
  });
  pointers = ui.onPointerQueued.Subscribe([this](PointerKind kind, Vec2 position, int id) {
    InputRecording::Entry e;
    e.kind = InputRecording::Kind::Pointer;
    e.pointer = kind;
    e.position = position;
    e.pointerId = id;
    Write(e);
  });
}

void InputRecorder::BeginFrame(float delta) {
  // With a fixed step the header already gives every frame's length, so no Delta entry is needed.
  if (fixedStep <= 0) {
    InputRecording::Entry e;
    e.kind = InputRecording::Kind::Delta;
    e.delta = delta;
    Write(e);
  }
  inFrame = true;
}

void InputRecorder::EndFrame() {
  inFrame = false;
  ++framesDone;
}

void InputRecorder::Focus(bool focused) {
  InputRecording::Entry e;
  e.kind = InputRecording::Kind::Focus;
  e.focused = focused;
  Write(e);
}

void InputRecorder::Size(int width, int height) {
  InputRecording::Entry e;
  e.kind = InputRecording::Kind::Size;
  e.width = width;
  e.height = height;
  Write(e);
}

// Drops the subscriptions, then writes the end line with the number of completed frames. A second
// call finds no file and returns.
void InputRecorder::Finish() {
  inputs = {};
  pointers = {};
  if (!file) return;
  WriteLine(InputRecording::EndLine(framesDone));
  // Closing can still report a write error, but an earlier failure keeps its own message.
  if (std::fclose(file) != 0 && !failed) {
    failed = true;
    failure = "cannot write " + path + ": " + std::strerror(errno);
  }
  file = nullptr;
}

void InputRecorder::Write(const InputRecording::Entry& entry) {
  InputRecording::Entry stamped = entry;
  stamped.frame = Stamp();
  WriteLine(InputRecording::EntryLine(stamped));
}

void InputRecorder::WriteLine(const std::string& line) {
  if (!file || failed) return;
  if (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF) {
    failed = true;
    failure = "cannot write " + path + ": " + std::strerror(errno);
  }
}

}  // namespace quorb::platform
