#pragma once
// A run's inputs as a replay file keeps them: a header line, then one JSON line per input in
// the order it was queued, stamped with the frame whose input phase first sees it, then an
// end line with the run's frame count:
//   {"quorbReplay":1,"step":0.016666668,...the app's own fields...}
//   {"f":120,"t":"pointer","k":"down","x":270.5,"y":480,"id":-1}
//   {"f":121,"t":"input","k":"control","dev":1,"i":44,"x":1,"y":0,"dx":0,"dy":0,"add":false,"finger":0}
//   {"f":300,"t":"focus","on":false}
//   {"f":301,"t":"size","w":540,"h":960}
//   {"f":302,"t":"dt","v":0.0171}          (only in runs without a fixed step)
//   {"t":"end","f":2499}
// A replay file comes from elsewhere (a bug report): Parse checks every field, its type and its
// range, and refuses the file with one line naming the line and the field. A file without its
// end line (the run crashed) plays up to its last input.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/QueuedInput.h"
#include "platform/math/Vec2.h"
#include "platform/ui/UiSystem.h"

namespace quorb::platform {

struct InputRecording {
  static constexpr int FORMAT = 1;
  static constexpr std::size_t BYTE_LIMIT = 64 * 1024 * 1024;
  static constexpr std::uint64_t MAX_FRAMES = 100'000'000;  // about 19 days at 60 frames a second
  static constexpr float MAX_COORDINATE = 1e6f;             // pixels, either way
  // Seconds of one frame: a window's frame can stall for long (a machine asleep, a debugger), and a
  // live run passes on at most this much.
  static constexpr float MAX_DELTA = 86400.0f;
  static constexpr float MAX_STEP = 1.0f;  // seconds of a headless run's fixed frame

  enum class Kind : std::uint8_t { Input, Pointer, Focus, Size, Delta };
  struct Entry {
    std::uint64_t frame = 0;
    Kind kind = Kind::Input;
    QueuedInput input;          // Input
    PointerKind pointer{};      // Pointer
    Vec2 position;              // Pointer
    int pointerId = 0;          // Pointer
    bool focused = false;       // Focus
    int width = 0, height = 0;  // Size
    float delta = 0;            // Delta
  };

  // The app's header fields (the format and the step are read out of it).
  nlohmann::json header = nlohmann::json::object();
  // > 0: every frame took this long; 0: each frame has its own Delta entry.
  float fixedStep = 0;
  std::vector<Entry> entries;  // by frame, in queueing order
  std::uint64_t frames = 0;    // frames the run took
  bool complete = true;        // false when the end line is missing: the run stopped short

  static std::optional<InputRecording> Parse(std::string_view text, std::string* error);
  // Reads a regular file of at most BYTE_LIMIT bytes, then parses it.
  static std::optional<InputRecording> Load(const std::string& path, std::string* error);

  // One line of each kind (no newline).
  static std::string HeaderLine(nlohmann::json header, float fixedStep);
  static std::string EntryLine(const Entry& entry);
  static std::string EndLine(std::uint64_t frames);
};

}  // namespace quorb::platform
