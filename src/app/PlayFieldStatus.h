#pragma once

namespace quorb {

// The play field's fields of the headless status line: "mode", "level", "state",
// "spawnedBalls", "levelBallsCount", "ballsOnTracks" (per track), "distanceReached" (per track)
// and "totalComboPerLevel". A "state" field added earlier is replaced in its place.
class PlayFieldStatus {
 public:
  static void Register();
};

}  // namespace quorb
