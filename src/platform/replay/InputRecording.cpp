/*
 * Turns inputs into JSON lines for a replay file and reads such files back under strict checks.
 * The writing side builds one line per call and checks no ranges. On the reading side Load tests
 * the file itself and Parse walks its text line by line, giving each JSON object to a LineReader
 * that fills one Entry. A LineReader remembers its first failure and answers later reads with zero
 * values, so a whole entry can be read before ok() is tested once. Field names and kind names must
 * match on both sides, or a written file will not load.
 */
#include "platform/replay/InputRecording.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/input/Key.h"
#include "platform/storage/AtomicFile.h"

namespace quorb::platform {
namespace {

constexpr int kMinScreen = 16, kMaxScreen = 8192;  // pixels, as the command line allows
constexpr int kFingers = 10;
// Reading refuses any pointer id below this, so a new, lower id needs this bound moved with it.
constexpr int kLowestPointerId = PointerEventData::kMouseMiddle;

const char* PointerName(PointerKind kind) {
  switch (kind) {
    case PointerKind::Down: return "down";
    case PointerKind::Move: return "move";
    case PointerKind::Up: return "up";
    case PointerKind::Cancel: return "cancel";
  }
  // Reached only by a value without a case above; ReadPointer would refuse the empty name.
  return "";
}

const char* InputName(QueuedInput::Kind kind) {
  switch (kind) {
    case QueuedInput::Kind::Control: return "control";
    case QueuedInput::Kind::TouchDown: return "touchDown";
    case QueuedInput::Kind::TouchMove: return "touchMove";
    case QueuedInput::Kind::TouchUp: return "touchUp";
  }
  return "";
}

// The fields of one line; the first wrong one is kept with the line's number and its name.
class LineReader {
 public:
  LineReader(const nlohmann::json& line, std::size_t number, std::string* error)
      : line(line), number(number), error(error) {}
  bool ok() const { return good; }
  void Fail(std::string_view field, std::string_view reason) {
    if (!good) return;
    good = false;
    if (error)
      *error = "line " + std::to_string(number) + (field.empty() ? "" : ": field '" + std::string(field) + "'") + ": " +
               std::string(reason);
  }
  const nlohmann::json* Find(const char* key) {
    if (!good) return nullptr;
    const auto it = line.find(key);
    if (it == line.end()) {
      Fail(key, "missing");
      return nullptr;
    }
    return &*it;
  }
  std::uint64_t Unsigned(const char* key, std::uint64_t max) {
    const nlohmann::json* v = Find(key);
    if (!v) return 0;
    // Accepts a non-negative integer whether the library holds it as signed or unsigned. -1 is
    // refused, and so is 2.0, which is held as a floating-point number.
    if (!v->is_number_unsigned() && !(v->is_number_integer() && v->get<std::int64_t>() >= 0)) {
      Fail(key, "must be a whole number of at least 0");
      return 0;
    }
    const std::uint64_t n = v->get<std::uint64_t>();
    // Unlike Int, this still returns the value that is too large, so callers must test ok() before
    // using it.
    if (n > max) Fail(key, std::to_string(n) + " is above " + std::to_string(max));
    return n;
  }
  int Int(const char* key, int min, int max) {
    const nlohmann::json* v = Find(key);
    if (!v) return 0;
    if (!v->is_number_integer()) {
      Fail(key, "must be a whole number");
      return 0;
    }
    // An unsigned value beyond the signed 64-bit range would turn negative in the conversion:
    // 18446744073709551615 would become -1, which can pass as a pointer id. It is replaced by max
    // + 1, which the range test refuses. max must not be negative, or its own cast would become
    // huge.
    const bool tooLarge = v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    const std::int64_t n = tooLarge ? max + 1LL : v->get<std::int64_t>();
    if (n < min || n > max) {
      Fail(key, "is outside " + std::to_string(min) + "…" + std::to_string(max));
      return 0;
    }
    return static_cast<int>(n);
  }
  float Float(const char* key, float min, float max) {
    const nlohmann::json* v = Find(key);
    if (!v) return 0;
    if (!v->is_number()) {
      Fail(key, "must be a number");
      return 0;
    }
    const double d = v->get<double>();
    // Tested as a double, before narrowing: 1e39 fits a double but not a float.
    if (!std::isfinite(d) || d < min || d > max) {
      Fail(key, "must be a finite number within its range");
      return 0;
    }
    return static_cast<float>(d);
  }
  bool Bool(const char* key) {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (!v->is_boolean()) Fail(key, "must be true or false");
    // get<bool>() throws on another type, so the type is tested again after the failure is noted.
    return v->is_boolean() && v->get<bool>();
  }
  std::string Text(const char* key) {
    const nlohmann::json* v = Find(key);
    if (!v) return {};
    if (!v->is_string()) {
      Fail(key, "must be a text");
      return {};
    }
    return v->get<std::string>();
  }

 private:
  // Held by reference, so the parsed line must outlive the reader; in Parse both live for one pass
  // of the loop.
  const nlohmann::json& line;
  std::size_t number;
  std::string* error;
  bool good = true;
};

// Reads on after a bad kind, because the failed reader turns the remaining reads into zeros. If
// "k" is absent, the error stays "missing", as the second Fail is ignored.
bool ReadPointer(LineReader& in, InputRecording::Entry& e) {
  const std::string kind = in.Text("k");
  if (kind == "down") e.pointer = PointerKind::Down;
  else if (kind == "move") e.pointer = PointerKind::Move;
  else if (kind == "up") e.pointer = PointerKind::Up;
  else if (kind == "cancel") e.pointer = PointerKind::Cancel;
  else in.Fail("k", "must be down, move, up or cancel");
  e.position = {in.Float("x", -InputRecording::MAX_COORDINATE, InputRecording::MAX_COORDINATE),
                in.Float("y", -InputRecording::MAX_COORDINATE, InputRecording::MAX_COORDINATE)};
  e.pointerId = in.Int("id", kLowestPointerId, kFingers - 1);
  return in.ok();
}

bool ReadInput(LineReader& in, InputRecording::Entry& e) {
  const std::string kind = in.Text("k");
  QueuedInput& q = e.input;
  if (kind == "control") q.kind = QueuedInput::Kind::Control;
  else if (kind == "touchDown") q.kind = QueuedInput::Kind::TouchDown;
  else if (kind == "touchMove") q.kind = QueuedInput::Kind::TouchMove;
  else if (kind == "touchUp") q.kind = QueuedInput::Kind::TouchUp;
  else in.Fail("k", "must be control, touchDown, touchMove or touchUp");
  // The range is checked before the cast, so no number outside the enum's range becomes a device.
  // A device added after XRController is refused until this bound moves.
  q.control.device = static_cast<InputDevice>(in.Int("dev", 0, static_cast<int>(InputDevice::XRController)));
  q.control.index = static_cast<std::uint16_t>(in.Int("i", 0, kKeyCount - 1));
  const float c = InputRecording::MAX_COORDINATE;
  q.value = {in.Float("x", -c, c), in.Float("y", -c, c)};
  q.delta = {in.Float("dx", -c, c), in.Float("dy", -c, c)};
  q.additive = in.Bool("add");
  q.finger = in.Int("finger", 0, kFingers - 1);
  return in.ok();
}

}  // namespace

std::string InputRecording::HeaderLine(nlohmann::json header, float fixedStep) {
  // These two names belong to the format: an app field with the same name is overwritten. The
  // header must be an object, or null, which becomes one.
  header["quorbReplay"] = FORMAT;
  header["step"] = fixedStep;
  // App fields may hold text that is not valid UTF-8; "replace" substitutes the bad bytes where
  // dump would otherwise throw.
  return header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// This JSON type sorts its keys, giving {"f":2499,"t":"end"}; Parse finds fields by name, so their
// order does not matter.
std::string InputRecording::EndLine(std::uint64_t frames) { return nlohmann::json{{"t", "end"}, {"f", frames}}.dump(); }

std::string InputRecording::EntryLine(const Entry& e) {
  // The ordered type keeps fields in the order they are added, so each line starts with its frame.
  // Values should be finite: NaN and infinity are dumped as null, which Float refuses on reading.
  nlohmann::ordered_json line{{"f", e.frame}};
  switch (e.kind) {
    case Kind::Pointer:
      line["t"] = "pointer";
      line["k"] = PointerName(e.pointer);
      line["x"] = e.position.x;
      line["y"] = e.position.y;
      line["id"] = e.pointerId;
      break;
    case Kind::Input:
      line["t"] = "input";
      line["k"] = InputName(e.input.kind);
      line["dev"] = static_cast<int>(e.input.control.device);
      line["i"] = e.input.control.index;
      line["x"] = e.input.value.x;
      line["y"] = e.input.value.y;
      line["dx"] = e.input.delta.x;
      line["dy"] = e.input.delta.y;
      line["add"] = e.input.additive;
      line["finger"] = e.input.finger;
      break;
    case Kind::Focus:
      line["t"] = "focus";
      line["on"] = e.focused;
      break;
    case Kind::Size:
      line["t"] = "size";
      line["w"] = e.width;
      line["h"] = e.height;
      break;
    case Kind::Delta:
      line["t"] = "dt";
      line["v"] = e.delta;
      break;
  }
  return line.dump();
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string* error) {
  const auto fail = [error](const std::string& reason) -> std::optional<InputRecording> {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (text.size() > BYTE_LIMIT) return fail("larger than " + std::to_string(BYTE_LIMIT) + " bytes");
  InputRecording recording;
  std::size_t number = 0;
  bool ended = false;
  std::uint64_t lastFrame = 0;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::string_view raw = text.substr(0, newline);
    // Without the npos test, npos + 1 would wrap to 0 and the last line would be read forever.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    ++number;
    // Blank lines are counted before being skipped, so reported numbers match the file.
    if (raw.empty()) continue;
    if (ended) return fail("line " + std::to_string(number) + ": nothing may follow the end line");
    // With exceptions turned off, malformed JSON comes back as a discarded value, tested next.
    const nlohmann::json line = nlohmann::json::parse(raw, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return fail("line " + std::to_string(number) + ": not a JSON object");
    LineReader in(line, number, error);
    if (number == 1) {
      // Equal bounds pin the version: 2 is refused as outside 1…1.
      if (in.Int("quorbReplay", FORMAT, FORMAT) != FORMAT || !in.ok()) {
        if (in.ok()) in.Fail("quorbReplay", "unknown format");
        return std::nullopt;
      }
      recording.fixedStep = in.Float("step", 0, MAX_STEP);
      if (!in.ok()) return std::nullopt;
      // Keeps the app's fields as they are and drops the two that HeaderLine adds.
      recording.header = line;
      recording.header.erase("quorbReplay");
      recording.header.erase("step");
      continue;
    }
    const std::string type = in.Text("t");
    if (type == "end") {
      recording.frames = in.Unsigned("f", MAX_FRAMES);
      // An equal count passes: after a last input at frame 300, an end at 300 is accepted and 299
      // is refused.
      if (in.ok() && recording.frames < lastFrame) in.Fail("f", "the end comes before the last input");
      if (!in.ok()) return std::nullopt;
      ended = true;
      continue;
    }
    Entry e;
    e.frame = in.Unsigned("f", MAX_FRAMES);
    // Equal frames are fine, as several inputs can share one: 120, 120, 121 passes, 121, 120 does
    // not.
    if (in.ok() && e.frame < lastFrame) in.Fail("f", "frames must not go back");
    if (type == "pointer") {
      e.kind = Kind::Pointer;
      ReadPointer(in, e);
    } else if (type == "input") {
      e.kind = Kind::Input;
      ReadInput(in, e);
    } else if (type == "focus") {
      e.kind = Kind::Focus;
      e.focused = in.Bool("on");
    } else if (type == "size") {
      e.kind = Kind::Size;
      e.width = in.Int("w", kMinScreen, kMaxScreen);
      e.height = in.Int("h", kMinScreen, kMaxScreen);
    } else if (type == "dt") {
      e.kind = Kind::Delta;
      e.delta = in.Float("v", 0, MAX_DELTA);
    } else if (in.ok()) {
      in.Fail("t", "must be pointer, input, focus, size, dt or end");
    }
    if (!in.ok()) return std::nullopt;
    lastFrame = e.frame;
    recording.entries.push_back(e);
  }
  if (number == 0) return fail("the file is empty");
  // A run that crashed leaves no end line: it plays up to its last input.
  recording.complete = ended;
  // With a last input at frame 301 the run counts 301 frames; with no inputs it counts 0.
  if (!ended) recording.frames = lastFrame;
  return recording;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // Directories and pipes are refused before reading. The file can still grow after stat, so the
  // limit is also handed to Read.
  if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > BYTE_LIMIT) {
    if (error) *error = path + ": not a regular file of at most " + std::to_string(BYTE_LIMIT) + " bytes";
    return std::nullopt;
  }
  const auto text = AtomicFile::Read(path, error, BYTE_LIMIT);
  if (!text) return std::nullopt;
  // Collects Parse's reason apart from the caller's string, so the path can go in front even
  // though error may be null.
  std::string why;
  auto recording = Parse(*text, &why);
  if (!recording && error) *error = path + ": " + why;
  return recording;
}

}  // namespace quorb::platform
