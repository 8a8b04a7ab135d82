/*
 * Reads argv in one pass from left to right, storing each flag in its field as it is met, and then
 * checks the combinations that can be judged only once all flags are in. The first problem ends
 * the parse with one line in error, which must not be null, and the fields set before it keep
 * their new values. A flag given twice keeps its last value. --help doesn't end the pass, so a bad
 * flag after it still makes the parse fail.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "levels/LevelConfig.h"

namespace quorb {
namespace {

// from_chars stops at the first character it can't use, so the whole text must be consumed: "12x"
// would otherwise pass as 12. Empty text, a leading space or plus sign and a number too large for
// T are refused too, as is a minus sign when T is unsigned. After a refusal out may already hold
// the part that was read.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

bool CommandLine::IsScreenName(std::string_view name) {
  // The string_view on the left makes this compare characters, not pointers, and case counts.
  for (const char* known : SCREENS)
    if (name == known) return true;
  return false;
}

// The size 540x960 repeats the initial width and height, and the names under --screen repeat
// SCREENS. Nothing ties the text to them, so a change there has to be made here as well.
const char* CommandLine::Usage() {
  return "usage: quorb [options]\n"
         "  (no options)          play in a window\n"
         "  --headless            run without a window or GPU in fixed 1/60 s frames and print one\n"
         "                        JSON status line at the end\n"
         "  --frames N            frames to run (headless: default 600; screenshot: default 30)\n"
         "  --screenshot FILE     render offscreen after --frames frames and write a PNG\n"
         "  --size WxH            window or screenshot size (default 540x960)\n"
         "  --fullscreen          open the window full screen\n"
         "  --mode M              game mode: NewOrder or Classic\n"
         "  --level N             start this level of the mode\n"
         "  --autoplay, --bot     let the built-in player play\n"
         "  --open-chest C        open the home screen's star or level chest at start (C: star or\n"
         "                        level), when it can be opened\n"
         "  --screen NAME         open a screen once the game stands (menu, mode, settings,\n"
         "                        lives, more-lives, pause, second-chance, level-complete, shop); the\n"
         "                        last four play the level first\n"
         "  --seed S              seed of the random source (repeatable runs)\n"
         "  --data-dir DIR        where progress, settings and the log are kept\n"
         "                        (default $XDG_DATA_HOME/quorb, else ~/.local/share/quorb)\n"
         "  --assets DIR          content folder (default: assets/ beside the program)\n"
         "  --record FILE         write the run's seed and every input, frame by frame, to FILE\n"
         "  --replay FILE         play a recorded run back (with --headless or in a window) in a\n"
         "                        data folder of its own; it ends with the recorded status line\n"
         "  --dev                 keep the developer panel (F1) in a build made without it\n"
         "  --help                this text\n";
}

bool CommandLine::Parse(int argc, char** argv, std::string* error) {
  // argc may be 0, and then argv[0] is no program name but the closing null pointer.
  executable = argc > 0 ? argv[0] : "quorb";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A flag where the value should be means the value is missing: `--level --headless` must
    // not make "--headless" the level, nor `--data-dir --headless` a folder of that name.
    auto value = [&](const char* name) -> const char* {
      // The range test comes first, so argv[i + 1] is read only where there is an argument. Only
      // two dashes mark a flag: `--seed -5` gets through here and is refused as a bad number.
      if (i + 1 >= argc || std::string_view(argv[i + 1]).substr(0, 2) == "--") {
        *error = std::string(name) + " needs a value";
        return nullptr;
      }
      // This moves the loop's own index, so the value isn't read again as a flag: in `--level 3
      // --bot`, i goes from 1 to 2 here and the loop goes on at 3.
      return argv[++i];
    };
    // The result is false in every case, so a branch can set the message and leave Parse in one
    // return statement.
    auto bad = [&](const char* name, const char* v) {
      *error = std::string("bad value for ") + name + ": " + v;
      return false;
    };
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--autoplay" || arg == "--bot") {
      autoplay = true;
    } else if (arg == "--fullscreen") {
      fullscreen = true;
    } else if (arg == "--dev") {
      dev = true;
    } else if (arg == "--frames") {
      const char* v = value("--frames");
      if (!v) return false;
      // 0 is accepted and means the same as leaving the flag out: the mode's default.
      if (!ParseNumber(v, frames) || frames < 0) return bad("--frames", v);
    } else if (arg == "--seed") {
      const char* v = value("--seed");
      if (!v) return false;
      // Parsed into a local first, so seed stays empty unless the number is good. An empty seed
      // differs from `--seed 0`, which is a seed like others.
      std::uint64_t s = 0;
      if (!ParseNumber(v, s)) return bad("--seed", v);
      seed = s;
    } else if (arg == "--mode") {
      const char* v = value("--mode");
      if (!v) return false;
      if (std::strcmp(v, "NewOrder") != 0 && std::strcmp(v, "Classic") != 0) return bad("--mode", v);
      mode = v;
    } else if (arg == "--level") {
      const char* v = value("--level");
      if (!v) return false;
      // 0 stands for "not given", so levels count from 1. Whether the mode has such a level isn't
      // checked here.
      if (!ParseNumber(v, level) || level < 1) return bad("--level", v);
    } else if (arg == "--open-chest") {
      const char* v = value("--open-chest");
      if (!v) return false;
      if (std::strcmp(v, "star") != 0 && std::strcmp(v, "level") != 0) return bad("--open-chest", v);
      openChest = v;
    } else if (arg == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return false;
      dataDir = v;
    } else if (arg == "--assets") {
      const char* v = value("--assets");
      if (!v) return false;
      assetsDir = v;
    } else if (arg == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return false;
      screenshot = v;
    } else if (arg == "--screen") {
      const char* v = value("--screen");
      if (!v) return false;
      if (!IsScreenName(v)) return bad("--screen", v);
      screen = v;
    } else if (arg == "--size") {
      const char* v = value("--size");
      if (!v) return false;
      const std::string_view s = v;
      const auto x = s.find('x');
      // For "640x480" x is 3, which gives "640" and "480". In "640x480x2" the second part is
      // "480x2", which ParseNumber refuses. Both sides may run from 16 to 8192 inclusive.
      if (x == std::string_view::npos || !ParseNumber(s.substr(0, x), width) || !ParseNumber(s.substr(x + 1), height) ||
          width < 16 || height < 16 || width > 8192 || height > 8192)
        return bad("--size", v);
      // Needed because the default size can also be asked for by name, so width and height alone
      // don't tell whether the flag was there.
      sizeGiven = true;
    } else if (arg == "--record") {
      const char* v = value("--record");
      if (!v) return false;
      record = v;
    } else if (arg == "--replay") {
      const char* v = value("--replay");
      if (!v) return false;
      replay = v;
    } else {
      *error = "unknown option: " + std::string(arg) + " (see --help)";
      return false;
    }
  }
  // Checked after the loop, so the order of the flags makes no difference. Most tests compare a
  // field with its initial value, so `--frames 0` passes as not given, while `--seed 0` counts as
  // given.
  if (!replay.empty() && (!record.empty() || autoplay || seed || !mode.empty() || level != 0 || sizeGiven ||
                          !dataDir.empty() || !screenshot.empty() || frames != 0 || dev)) {
    *error = "--replay takes its seed, level, size, frames, data and developer panel from the recording: it goes "
             "with --headless, --fullscreen and --assets only";
    return false;
  }
  if (!record.empty() && !screenshot.empty()) {
    *error = "--record goes with headless and window runs, not with --screenshot";
    return false;
  }
  return true;
}

}  // namespace quorb
