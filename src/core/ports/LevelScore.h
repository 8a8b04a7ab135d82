#pragma once

namespace quorb {

// The play field asks for the level's score (for its analytics events) and hands the level's
// star-score multiplier to whoever counts stars. Neutral: no score, the multiplier is dropped.
class LevelScore {
 public:
  virtual ~LevelScore() = default;
  virtual int LevelScores() const { return 0; }
  virtual void SetStarsScoresMultiplier(float) {}
};

}  // namespace quorb
