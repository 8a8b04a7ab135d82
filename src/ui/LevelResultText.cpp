/*
 * Copies the current level's progress once per enable and writes it as a score line and a row of
 * stars; later changes show at the next enable.
 */
#include "ui/LevelResultText.h"

#include <algorithm>

#include "localization/Lc.h"
#include "progress/LevelManager.h"

namespace quorb {

namespace {
constexpr const char* kFullStar = "\u2605";
constexpr const char* kEmptyStar = "\u2606";
}  // namespace

std::string LevelResultText::StarsLine(int stars) {
  // Out-of-range counts still give a full-length line: 5 fills all three stars, -1 fills none.
  const int earned = std::clamp(stars, 0, MAX_STARS);
  std::string line;
  for (int i = 0; i < MAX_STARS; ++i) line += i < earned ? kFullStar : kEmptyStar;
  return line;
}

void LevelResultText::OnEnable() {
  const LevelProgress result = LevelManager::Instance ? LevelManager::Instance->currentLevelProgress : LevelProgress{};
  if (platform::Text* t = scoreText.Get()) t->text = Lc::Tr("score") + " " + std::to_string(result.score);
  if (platform::Text* t = starsText.Get()) t->text = StarsLine(result.stars);
}

}  // namespace quorb
