#pragma once
// The player's sign-in to the games service and the reports of the best score, best combo and
// furthest level to the boards of the current game mode; the leaderboard screen. One lives for
// the run, from before the first scene (it signs in when made). Without it, or while the player
// is not signed in, every call does nothing.
#include <cstdint>

#include "levels/GameMode.h"
#include "platform/services/GamesService.h"
#include "services/ServicesSettings.h"

namespace quorb {

class SocialServicesManager {
 public:
  // The live manager; nullptr while there is none.
  static inline SocialServicesManager* Instance = nullptr;

  // Initialization: logs, then signs the player in. `service` must outlive the manager.
  SocialServicesManager(platform::GamesService& service, ServicesSettings settings);
  ~SocialServicesManager();
  SocialServicesManager(const SocialServicesManager&) = delete;
  SocialServicesManager& operator=(const SocialServicesManager&) = delete;

  // False until the sign-in succeeds, and without a manager.
  static bool Authenticated() { return Instance && Instance->authenticated; }
  // If signed in, opens the games service's leaderboard screen.
  static void ShowLeaderboard();
  static void ReportTopScore(std::int64_t score) { Report(ServicesSettings::Board::Score, score); }
  static void ReportTopCombo(std::int64_t combo) { Report(ServicesSettings::Board::Combo, combo); }
  static void ReportTopLevel(std::int64_t level) { Report(ServicesSettings::Board::Level, level); }
  // The three at once, as a won level reports them: one write of the boards instead of three.
  static void ReportLevelResult(std::int64_t score, std::int64_t combo, std::int64_t level);

  const ServicesSettings& settings() const { return boards; }

 private:
  static void Report(ServicesSettings::Board board, std::int64_t value);

  platform::GamesService* service;
  ServicesSettings boards;
  bool authenticated = false;
};

}  // namespace quorb
