// Replay files: every input kind survives its line exactly, the recorder stamps each input with
// the frame that first sees it, and a file from elsewhere is refused line and field named.
#include "platform/replay/InputRecording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/replay/InputPlayback.h"
#include "platform/replay/InputRecorder.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

using platform::InputRecording;
using Entry = InputRecording::Entry;
using Kind = InputRecording::Kind;

std::string Recording(const std::string& lines) {
  return InputRecording::HeaderLine({{"seed", 1}}, 1.0f / 60) + "\n" + lines;
}

// Builds one entry of each kind, writes it with EntryLine and reads the text back with Parse. The
// checks use exact equality instead of a tolerance, so a writer that rounds its numbers fails
// here.
TEST(InputRecordingTest, EveryKindOfEntrySurvivesItsLineExactly) {
  Entry pointer;
  pointer.frame = 3;
  pointer.kind = Kind::Pointer;
  pointer.pointer = platform::PointerKind::Down;
  // Neither 0.1f nor the long fraction has a short exact decimal form, which makes them good
  // probes for digits lost on the way through text.
  pointer.position = {212.62966918945313f, 0.1f};
  pointer.pointerId = platform::PointerEventData::kMouseRight;
  Entry key;
  key.frame = 4;
  key.kind = Kind::Input;
  key.input.control = {platform::InputDevice::Keyboard, 44};
  key.input.value = {1, 0};
  Entry touch;
  // Shares frame 4 with the key before it, as focus and size share frame 9. Several inputs may
  // belong to one frame; what Parse refuses is a frame number lower than the one before.
  touch.frame = 4;
  touch.kind = Kind::Input;
  touch.input.kind = platform::QueuedInput::Kind::TouchMove;
  touch.input.value = {1.0f / 3, 2.0f / 3};
  touch.input.delta = {-0.25f, 1e-7f};
  touch.input.finger = 9;
  touch.input.additive = true;
  Entry focus;
  focus.frame = 9;
  focus.kind = Kind::Focus;
  focus.focused = false;
  Entry size;
  size.frame = 9;
  size.kind = Kind::Size;
  size.width = 800;
  size.height = 600;
  Entry delta;
  delta.frame = 10;
  delta.kind = Kind::Delta;
  delta.delta = 0.0171f;
  std::string lines;
  // The order of this list matters: the frames run 3, 4, 4, 9, 9, 10, and swapping entries of
  // different frames would make Parse refuse the text.
  for (const Entry& e : {pointer, key, touch, focus, size, delta}) lines += InputRecording::EntryLine(e) + "\n";
  // The end lies past the last entry, which is at frame 10, so the 12 read back below must come
  // from this line and not from the last input.
  lines += InputRecording::EndLine(12) + "\n";

  std::string error;
  const auto read = InputRecording::Parse(Recording(lines), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->header, (nlohmann::json{{"seed", 1}}));
  EXPECT_EQ(read->fixedStep, 1.0f / 60);
  EXPECT_EQ(read->frames, 12u);
  EXPECT_TRUE(read->complete);
  ASSERT_EQ(read->entries.size(), 6u);
  EXPECT_EQ(read->entries[0].position.x, pointer.position.x) << "floats go through text bit for bit";
  EXPECT_EQ(read->entries[0].pointerId, pointer.pointerId);
  EXPECT_EQ(read->entries[1].input.control, key.input.control);
  EXPECT_EQ(read->entries[2].input.value.x, touch.input.value.x);
  EXPECT_EQ(read->entries[2].input.delta.y, touch.input.delta.y);
  EXPECT_EQ(read->entries[2].input.kind, platform::QueuedInput::Kind::TouchMove);
  EXPECT_TRUE(read->entries[2].input.additive);
  EXPECT_EQ(read->entries[4].width, 800);
  EXPECT_EQ(read->entries[5].delta, 0.0171f);
}

// Gives Parse one faulty text at a time and checks both that it is refused and that the message
// points to the place. A new case should hold a single fault, or another check may answer first.
TEST(InputRecordingTest, AFileFromElsewhereIsCheckedLineByLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Frame 100 is later than the inputs of the cases, apart from the two that use frame 200 on
  // purpose, so the end line does not cause a refusal of its own in the others.
  const std::string end = InputRecording::EndLine(100) + "\n";
  const Case cases[] = {
      {"empty", "", "empty"},
      {"not a replay", "{\"seed\": 1}\n" + end, "line 1: field 'quorbReplay'"},
      {"a later format", R"({"quorbReplay": 2, "step": 0})" "\n" + end, "line 1: field 'quorbReplay'"},
      {"a step of a day", R"({"quorbReplay": 1, "step": 86400})" "\n" + end, "line 1: field 'step'"},
      {"not JSON", Recording("{\"f\": 1,\n" + end), "line 2: not a JSON object"},
      {"an unknown kind", Recording(R"({"f": 1, "t": "teleport"})" "\n" + end), "line 2: field 't'"},
      {"frames going back", Recording(R"({"f": 5, "t": "focus", "on": true})" "\n" R"({"f": 4, "t": "focus", "on": false})" "\n" + end),
       "line 3: field 'f': frames must not go back"},
      {"a negative frame", Recording(R"({"f": -1, "t": "focus", "on": true})" "\n" + end), "line 2: field 'f'"},
      {"a key beyond the keyboard", Recording(R"({"f": 1, "t": "input", "k": "control", "dev": 1, "i": 70000, "x": 1, "y": 0, "dx": 0, "dy": 0, "add": false, "finger": 0})" "\n" + end),
       "line 2: field 'i'"},
      {"a device that does not exist", Recording(R"({"f": 1, "t": "input", "k": "control", "dev": 99, "i": 4, "x": 1, "y": 0, "dx": 0, "dy": 0, "add": false, "finger": 0})" "\n" + end),
       "line 2: field 'dev'"},
      {"a finger past ten", Recording(R"({"f": 1, "t": "pointer", "k": "down", "x": 1, "y": 2, "id": 10})" "\n" + end), "line 2: field 'id'"},
      {"a position out of any screen", Recording(R"({"f": 1, "t": "pointer", "k": "down", "x": 1e300, "y": 2, "id": 0})" "\n" + end), "line 2: field 'x'"},
      {"a window too small", Recording(R"({"f": 1, "t": "size", "w": 0, "h": 960})" "\n" + end), "line 2: field 'w'"},
      {"a frame time of days", Recording(R"({"f": 1, "t": "dt", "v": 200000})" "\n" + end), "line 2: field 'v'"},
      {"the end before the last input", Recording(R"({"f": 200, "t": "focus", "on": true})" "\n" + end), "line 3: field 'f'"},
      {"lines after the end", Recording(end + R"({"f": 200, "t": "focus", "on": true})" "\n"), "line 3: nothing may follow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, &error));
    // Looks for a part of the message, so its wording may grow as long as the line and field stay
    // in it.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// Without an end line the text is still accepted: complete is false and the frame count falls back
// to the frame of the last entry, here 40.
TEST(InputRecordingTest, ARecordingCutShortPlaysToItsLastInput) {
  std::string error;
  const auto read = InputRecording::Parse(Recording(R"({"f": 40, "t": "focus", "on": false})" "\n"), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_FALSE(read->complete);
  EXPECT_EQ(read->frames, 40u);
}

// Records a short run in one engine, loads the file and plays it into a second one. The first half
// checks the frame stamps, the second that each input comes back in the frame it was stamped with.
TEST(InputRecordingTest, EachInputIsStampedWithTheFrameThatFirstSeesItAndGivenBackThere) {
  TempFolder folder;
  const std::string path = folder.File("run.replay");
  {
    platform::Engine engine;
    platform::InputSystem input{engine};
    platform::UiSystem ui{engine};
    platform::InputRecorder recorder(path, nlohmann::json::object(), 1.0f / 60);
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    // Attaching comes before the first injection, because that pointer press is expected as entry
    // 0 of the file.
    recorder.Attach(input, ui);
    ui.InjectPointer(platform::PointerKind::Down, {1, 2});  // between frames: frame 0 sees it
    recorder.BeginFrame(1.0f / 60);
    engine.Frame(1.0f / 60);
    // The engine has already run frame 0 at this point, so although EndFrame has not been called
    // yet, the next frame is the first that can see the key.
    input.QueueControl({platform::InputDevice::Keyboard, 44}, {1, 0});  // during frame 0: frame 1 sees it
    recorder.EndFrame();
    recorder.Focus(false);  // between frames 0 and 1
    recorder.Finish();
    ASSERT_TRUE(recorder.ok()) << recorder.error();
  }
  std::string error;
  const auto read = InputRecording::Load(path, &error);
  ASSERT_TRUE(read) << error;
  // Pointer, key and focus make three. The frame lasted exactly the 1/60 given as the fixed step,
  // and it adds no entry for its length.
  ASSERT_EQ(read->entries.size(), 3u);
  EXPECT_EQ(read->entries[0].frame, 0u);
  EXPECT_EQ(read->entries[1].frame, 1u);
  EXPECT_EQ(read->entries[2].frame, 1u);
  // One frame was run, yet two entries carry frame 1. They sit exactly at the end of the
  // recording, which Load accepts.
  EXPECT_EQ(read->frames, 1u);

  platform::Engine engine;
  platform::InputSystem input{engine};
  platform::UiSystem ui{engine};
  int queuedKeys = 0, queuedPointers = 0;
  auto keys = input.onInputQueued.Subscribe([&queuedKeys](const platform::QueuedInput&) { ++queuedKeys; });
  auto pointers = ui.onPointerQueued.Subscribe([&queuedPointers](platform::PointerKind, platform::Vec2, int) { ++queuedPointers; });
  platform::InputPlayback playback(*read);
  // The return value is the length to run the frame with. No entry changes it, so it is the step
  // from the header.
  EXPECT_EQ(playback.BeforeFrame(0, engine, input, ui), 1.0f / 60);
  EXPECT_EQ(queuedPointers, 1);
  EXPECT_EQ(queuedKeys, 0) << "the key waits for frame 1";
  engine.Frame(1.0f / 60);
  playback.BeforeFrame(1, engine, input, ui);
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(input.GetKey(platform::Key::Space)) << "given back as it was queued";
  EXPECT_EQ(queuedKeys, 0) << "a recorded input is not announced as a new one";
  // The recording counts 1 frame, so playback is over once frame 1 has been served.
  EXPECT_TRUE(playback.Done(1));
}

TEST(InputRecordingTest, AFileLargerThanTheLimitIsNotRead) {
  TempFolder folder;
  {
    // The stream is closed at the end of this block, before Load looks at the file; otherwise the
    // byte could still be waiting in the buffer.
    std::ofstream out(folder.File("big.replay"));
    // Seeking to the limit and writing there makes the file just longer than the limit without
    // having to write its whole content.
    out.seekp(static_cast<std::streamoff>(InputRecording::BYTE_LIMIT));
    out.put('\n');
  }
  std::string error;
  EXPECT_FALSE(InputRecording::Load(folder.File("big.replay"), &error));
  EXPECT_NE(error.find("at most"), std::string::npos) << error;
  EXPECT_FALSE(InputRecording::Load(folder.Path(), &error)) << "a folder is no replay";
}

}  // namespace
}  // namespace quorb::testing
