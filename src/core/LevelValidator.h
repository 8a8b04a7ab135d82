#pragma once
// The checks that need a level's record, its template and the ball table together. Each file
// can be fine on its own and the level still unplayable: more tracks than balls (every track
// ends with its final ball, so the level is won before a shot), or a table without a look for a
// colour the level may draw (colourless balls). The play field refuses such a level when it is
// loaded, and `quorb-level check` runs the same checks for level authors.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BallColor.h"
#include "core/BallColoredComponentsList.h"
#include "levels/LevelConfig.h"

namespace quorb {

namespace platform {
class TemplateRegistry;
}

struct LevelTemplate;

// What the checks need to know of a level template.
struct LevelShape {
  int tracks = 0;
  // Some track takes the level's colours, which are drawn from all five.
  bool drawsLevelColors = false;
  // The colours of tracks with their own lists.
  std::vector<BallColor> ownColors;
};

class LevelValidator {
 public:
  static LevelShape ShapeOf(const LevelTemplate& levelTemplate);
  // The shape of a template registered by code: built once under an inactive root (nothing of
  // it wakes up) and looked at, as the track set-up will see it. Nothing for an unknown name.
  static std::optional<LevelShape> Probe(const platform::TemplateRegistry& templates, std::string_view name);

  // The balls a level plays: its record's count below level 20, 100 from there on.
  static int BallsPlayed(const LevelConfig& level, int number);

  // Every problem of the level as a whole, one line each, naming the file it lies in.
  static std::vector<std::string> Check(const LevelConfig& level, int number, std::string_view recordFile,
                                        const LevelShape& shape, const BallColoredComponentsList& table,
                                        std::string_view tableFile);
};

}  // namespace quorb
