#pragma once
// Turns runs of newly spawned plain balls into special balls at set points of the level's
// spawn progress: `parts` runs of 1 to MAX_PART_LENGTH balls, `totalCount` balls in all. A run
// is a block of consecutive plain balls on one track, right behind the ball that began it.
#include <vector>

#include "bonuses/special/SpecialBallsController.h"
#include "platform/events/Subscription.h"

namespace quorb {

namespace platform {
class TrackSpline;
}  // namespace platform

class SpecialBallsSpawner : public SpecialBallsController {
 public:
  static constexpr int MAX_PART_LENGTH = 5;
  static constexpr int MAX_PARTS = 20;
  static constexpr int MAX_TOTAL_COUNT = MAX_PARTS * MAX_PART_LENGTH;

  int parts = 3;        // runs per level, 0 … MAX_PARTS
  int totalCount = 10;  // special balls over all runs

  const std::vector<int>& chunks() const { return _chunks; }
  int spawnedParts() const { return _spawnedParts; }
  // How many special balls the runs have made so far.
  int madeInRuns() const { return _madeInRuns; }

  // Splits `arrayLength` into `chunksCount` lengths of 1 … MAX_PART_LENGTH that sum to it,
  // each drawn uniformly among the values that keep the split possible. Empty when no split
  // exists.
  static std::vector<int> Chunk(int arrayLength, int chunksCount);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Whether the next run may begin: more of the level's balls spawned before this one than
  // the next run's share of the spawn progress.
  bool ReadyToSpawn() const;
  void OnBallSpawned(Ball* ball);

 private:
  std::vector<int> _chunks;
  int currChunk = 0;
  int _spawnedParts = 0;
  int currPartLength = 0;
  platform::TrackSpline* currPartSplineComp = nullptr;
  float spawnProgressPercent = 0;
  int _madeInRuns = 0;
  platform::Subscription ballSpawned;
};

}  // namespace quorb
