#pragma once
#include "core/GameState.h"
#include "platform/events/Subscription.h"

namespace quorb {

namespace platform {
struct TimeState;
}

// How the last level of a run ended ("won" or "lost") and the game time at its end; nothing
// while that level is still loading, starting or in play. A level that begins (its load
// enters Loading, or it starts) replaces the end of the one before, so the status line tells
// of one level: the last that ended, or the one in play.
class RunResult {
 public:
  // Follows the game states from now on; `clock` gives the game time of an end.
  void Listen(const platform::TimeState& clock);

  // "won", "lost", or nullptr.
  const char* result() const { return _result; }
  bool ended() const { return _result != nullptr; }
  // The game time at the level's end, or now while no level has ended.
  double gameTime() const;

 private:
  void OnGameStateChanged(GameState previous, GameState next);

  const platform::TimeState* clock = nullptr;
  const char* _result = nullptr;
  float endTime = 0;  // kept as the status line has always printed it
  platform::Subscription subscription;
};

}  // namespace quorb
