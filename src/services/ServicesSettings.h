#pragma once
// The build's settings of the outside services, read from tables/services.json:
//   {"installTrackingHost": "",                       host[:port]; empty: no first-install request
//    "storePage": "market://details?id=org.quorb.game", what the rating prompt opens
//    "leaderboards": {"NewOrder": {"score": "…", "combo": "…", "level": "…"},
//                     "Classic":  {"score": "…", "combo": "…", "level": "…"}}}
// Every field is optional (the defaults below stand in); a bad value refuses the whole file with
// one line naming it and the field, and the defaults are used.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "levels/GameMode.h"

namespace quorb {

struct ServicesSettings {
  static constexpr const char* FILE = "tables/services.json";
  static constexpr std::size_t MAX_TEXT_LENGTH = 256;       // bytes of the store page
  static constexpr std::size_t MAX_IDENTIFIER_LENGTH = 64;  // bytes of a leaderboard id
  static constexpr const char* DEFAULT_STORE_PAGE = "market://details?id=org.quorb.game";

  // The three boards of each game mode.
  enum class Board { Score = 0, Combo = 1, Level = 2 };
  static constexpr std::array<Board, 3> BOARDS{Board::Score, Board::Combo, Board::Level};

  std::string installTrackingHost;
  std::string storePage = DEFAULT_STORE_PAGE;
  // By mode (NewOrder, Classic) and board; ids are plain names, all six different.
  std::array<std::array<std::string, 3>, 2> leaderboards{{{"quorb_neworder_score", "quorb_neworder_combo",
                                                           "quorb_neworder_level"},
                                                          {"quorb_classic_score", "quorb_classic_combo",
                                                           "quorb_classic_level"}}};

  const std::string& LeaderboardId(GameMode mode, Board board) const;
  static std::string_view BoardName(Board board);

  // Nothing, with one line in `error`, when a field is wrong.
  static std::optional<ServicesSettings> FromJson(const nlohmann::json& record, std::string_view file,
                                                  std::string* error);
  // The assets' file; a missing one gives the defaults quietly, a bad one the defaults with an
  // error line.
  static ServicesSettings Load();

  // "example.org", "127.0.0.1:8443", "[::1]:443": a host name or address with an optional port,
  // and nothing that could change where a URL built on it leads (no '/', '@', '?', '#').
  static bool IsHostAndPort(std::string_view text);
};

}  // namespace quorb
