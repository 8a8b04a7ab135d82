#pragma once
// How a recorded run began, as the header of its replay file keeps it: the random seed, the
// level asked for, the screen size, the moment on its wall clock, and the player's saved
// record and settings as they stood. A replay starts from exactly these, in a data folder of
// its own, so it neither depends on nor touches the progress of whoever plays it back.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "levels/GameMode.h"
#include "platform/storage/TimeSpan.h"

namespace quorb {

struct ReplayStart {
  static constexpr std::size_t MAX_SAVE_BYTES = 1024 * 1024;
  static constexpr std::size_t MAX_SETTINGS_BYTES = 64 * 1024;
  static constexpr int MAX_LEVEL = 100000;

  std::string version;  // of the app that recorded it
  std::uint64_t seed = 0;
  std::optional<std::pair<GameMode, int>> level;  // the level asked for at start; none: the menu
  bool autoplay = false;   // the built-in player played: its presses are among the inputs
  bool devTools = false;   // the developer panel was kept (its presses are among the inputs too)
  // Nobody answered the out-of-time offer (a headless run without the built-in player): it was
  // declined at once, which no input records.
  bool declinesOffers = false;
  int width = 540, height = 960;
  platform::TimeSpan clock;  // the wall clock's moment at the start
  std::string save;          // bytes of the saved record; empty when there was none
  nlohmann::json settings = nlohmann::json::object();
  nlohmann::json secureSettings = nlohmann::json::object();

  nlohmann::json ToHeader() const;
  // Nothing, with one line in `error` naming the field, when the header is not one of ours.
  static std::optional<ReplayStart> FromHeader(const nlohmann::json& header, std::string* error);
};

}  // namespace quorb
