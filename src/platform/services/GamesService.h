#pragma once
// The games service: the player's sign-in, score reports to leaderboards and the leaderboard
// screen. This desktop back-end keeps the local player's best value of every board in a record
// in the data folder ("leaderboards.json"); the sign-in succeeds when that record can be kept.
// Its leaderboard screen is the game's own: asking for it raises LeaderboardsRequested.
// Frame thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/events/Event.h"
#include "platform/services/RecordFile.h"

namespace quorb::platform {

class GamesService {
 public:
  static constexpr const char* FILE_NAME = "leaderboards.json";
  static constexpr std::size_t MAX_BOARDS = 64;
  static constexpr std::size_t MAX_ID_LENGTH = 64;  // bytes

  // Raised by ShowLeaderboardsUI for whoever draws the leaderboard screen.
  static inline Event<GamesService> LeaderboardsRequested{"LeaderboardsRequested"};

  explicit GamesService(std::string path);
  ~GamesService();
  GamesService(const GamesService&) = delete;
  GamesService& operator=(const GamesService&) = delete;

  // The live service; nullptr while there is none.
  static GamesService* Current();

  // Signs the local player in; true on success.
  bool Authenticate();
  bool IsAuthenticated() const { return authenticated; }
  // Keeps `value` when it beats the board's best (a higher value wins). False when the player
  // is not signed in or the board id is not a plain name.
  bool ReportScore(std::int64_t value, const std::string& boardId);
  struct Score {
    std::int64_t value = 0;
    std::string boardId;
  };
  // The same for several boards at once (a level's result), kept with one write of the record.
  // False when any of them was refused; the others are kept all the same.
  bool ReportScores(std::span<const Score> scores);
  // The board's best value; nothing before the first report.
  std::optional<std::int64_t> Best(const std::string& boardId) const;
  void ShowLeaderboardsUI();

  const std::string& Path() const { return file.Path(); }

  // The boards of the file, or nothing (with the reason in `error`) when any part is wrong.
  static std::optional<std::map<std::string, std::int64_t>> FromJson(const nlohmann::json& json, std::string* error);
  static bool IsBoardId(const std::string& id);

 private:
  RecordFile file;
  std::map<std::string, std::int64_t> boards;
  bool authenticated = false;
  GamesService* previous = nullptr;
};

}  // namespace quorb::platform
