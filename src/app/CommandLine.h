#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "levels/GameMode.h"

namespace quorb {

// The flags of `quorb`. Parsing never exits: the caller prints `error` or the usage text.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool autoplay = false;
  bool fullscreen = false;
  bool dev = false;               // keep the developer panel in a build made without it
  int frames = 0;                 // headless and screenshot runs; 0 = the mode's default
  std::optional<std::uint64_t> seed;
  std::string mode;               // NewOrder or Classic; empty = the saved choice
  int level = 0;                  // 0 = the saved current level
  std::string openChest;          // star or level: open that reward chest of the home screen at start
  std::string dataDir;
  std::string assetsDir;
  std::string screenshot;         // PNG path
  std::string screen;             // a screen to open (SCREENS); empty: none
  int width = 540, height = 960;
  bool sizeGiven = false;
  std::string record;             // replay file to write; empty: none
  std::string replay;             // replay file to play back; empty: none
  std::string executable;

  // Returns false with one line in `error` for an unknown flag or a bad value.
  bool Parse(int argc, char** argv, std::string* error);
  // The screens --screen opens; the ones of a level (from "pause" on) start it.
  static constexpr const char* SCREENS[] = {"menu",  "mode",          "settings",       "lives", "more-lives",
                                            "pause", "second-chance", "level-complete", "shop"};
  static bool IsScreenName(std::string_view name);
  static const char* Usage();
};

}  // namespace quorb
