#pragma once
// The level checker, `quorb-level`, for level authors: the game's own checks of level records,
// level templates and the tables they use, without starting the game.
//
//   quorb-level check FILE…
//
// A file is known by where it lies in its assets folder: levels/<Mode>/<n>.json (a level record,
// checked with its templates and the ball table, alone and together), level_templates/<name>.json
// (a level or obstacle template), tables/ball_components.json or tables/pool_settings.json. Each
// problem is one line naming the file (relative to its assets folder) and the field.
#include <iosfwd>
#include <string>
#include <vector>

namespace quorb {

class LevelTool {
 public:
  // `args` without the program name. Returns the exit code: 0 when no file has a problem, 1 when
  // one has, 2 for a usage mistake.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace quorb
