/*
 * Checks content files against the loaders and prints one line per problem. For each argument,
 * PlaceOf works out from the path alone what kind of file it is and which assets folder holds it;
 * Check then sets up that folder and an engine with the templates, and hands the parsed JSON to
 * the loader of its kind. A level record goes further and is also checked against the folder's
 * ball table. Run counts the lines and turns them into the exit code.
 */
#include "bonuses/BonusesList.h"
#include "scoring/FieldChestsTable.h"
#include "app/LevelTool.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/GameScene.h"
#include "core/BallColoredComponentsList.h"
#include "core/LevelTemplate.h"
#include "core/PlayFieldSetup.h"
#include "levels/LevelConfig.h"
#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "pool/PoolSettings.h"
#include "services/ServicesSettings.h"

namespace quorb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: quorb-level check FILE...   check level records, level templates and tables as the game\n"
    "                                   does; one line per problem, exit 1 if there is any\n"
    "  FILE lies in an assets folder: levels/<Mode>/<n>.json, level_templates/<name>.json,\n"
    "  or tables/<table>.json (ball_components, pool_settings, field_chests, bonuses, services)\n";

// Record is the kind that needs more than its own loader, so Check handles it after the switch.
enum class Kind { Record, Template, BallTable, PoolSettings, FieldChests, Bonuses, Services };

// Where a file lies in its assets folder, read from its path.
struct Place {
  Kind kind;
  fs::path assets;       // the assets folder
  std::string relative;  // the file's name in messages
  // Set for Record alone; Check dereferences it only on that path.
  std::optional<GameMode> mode;
  // The file name without .json: a template's name, or a level's number still as text.
  std::string stem;
};

// Looks at names only, so the file need not exist yet. For /a/levels/Classic/12.json the folder is
// Classic under levels, which gives assets /a, relative "levels/Classic/12.json" and stem "12".
std::optional<Place> PlaceOf(const fs::path& given) {
  std::error_code ec;
  // The absolute path lets a bare `12.json` given from inside its folder still show the folders
  // above it, and normalising removes "." and ".." first. If absolute fails, the path is empty and
  // the extension test below refuses it.
  const fs::path file = fs::absolute(given, ec).lexically_normal();
  const fs::path folder = file.parent_path();
  const std::string stem = file.stem().string(), name = file.filename().string();
  if (file.extension() != ".json") return std::nullopt;
  if (folder.filename() == "level_templates")
    return Place{Kind::Template, folder.parent_path(), "level_templates/" + name, std::nullopt, stem};
  if (folder.filename() == "tables") {
    // A new table needs a line here, a Kind, a case in Check and its name in kUsage. Other names
    // leave this empty and go on to the level test.
    const std::optional<Kind> table = name == "ball_components.json"  ? std::optional(Kind::BallTable)
                                      : name == "pool_settings.json" ? std::optional(Kind::PoolSettings)
                                      : name == "field_chests.json"  ? std::optional(Kind::FieldChests)
                                      : name == "bonuses.json"       ? std::optional(Kind::Bonuses)
                                      : name == "services.json"      ? std::optional(Kind::Services)
                                                                     : std::nullopt;
    if (table) return Place{*table, folder.parent_path(), "tables/" + name, std::nullopt, stem};
  }
  if (folder.parent_path().filename() == "levels")
    if (const auto mode = LevelConfig::ParseModeName(folder.filename().string()))
      return Place{Kind::Record, folder.parent_path().parent_path(),
                   "levels/" + folder.filename().string() + "/" + name, mode, stem};
  return std::nullopt;
}

// The problems of one file, each one line.
std::vector<std::string> Check(const Place& place) {
  std::string error;
  if (!platform::Assets::Init(place.assets.string(), "", &error)) return {error};
  // The registry as a run has it: the code's templates, then the folder's level templates.
  platform::Engine engine;
  engine.CreateScene(GameScene::GAME_SCENE);
  // Must come before the switch: the Template case passes engine.templates() to its loader.
  GameScene::Register(engine);

  const std::optional<nlohmann::json> json =
      platform::Assets::LoadJson(place.relative, &error);
  if (!json) return {error};
  // Each of these loaders fills a single error string, so such a file shows one problem at a time.
  // Every case but Record returns, so the code below deals with level records only.
  switch (place.kind) {
    case Kind::Template:
      if (!LevelTemplate::FromJson(*json, place.stem, place.relative, engine.templates(), &error)) return {error};
      return {};
    case Kind::BallTable:
      if (!BallColoredComponentsList::FromJson(*json, place.relative, &error)) return {error};
      return {};
    case Kind::PoolSettings:
      if (!PoolSettings::FromJson(*json, place.relative, &error)) return {error};
      return {};
    case Kind::Bonuses:
      if (!BonusesList::FromJson(*json, place.relative, &error)) return {error};
      return {};
    case Kind::FieldChests:
      if (!FieldChestsTable::FromJson(*json, place.relative, &error)) return {error};
      return {};
    case Kind::Services:
      if (!ServicesSettings::FromJson(*json, place.relative, &error)) return {error};
      return {};
    case Kind::Record: break;
  }
  int number = 0;
  const auto [end, ec] = std::from_chars(place.stem.data(), place.stem.data() + place.stem.size(), number);
  // Comparing end with the end of the stem refuses "12a", which from_chars alone would read as 12.
  if (ec != std::errc() || end != place.stem.data() + place.stem.size() || number < 1)
    return {place.relative + ": the file name must be the level's number (1, 2, …)"};
  const std::optional<LevelConfig> level = LevelConfig::FromJson(*json, place.stem, place.relative, &error);
  if (!level) return {error};
  // The table comes from the same assets folder as the record, so if it can't be loaded, that
  // error is reported for each record checked.
  const std::optional<BallColoredComponentsList> table =
      BallColoredComponentsList::Load(PlayFieldSetup::BALL_COMPONENTS_TABLE, &error);
  if (!table) return {error};
  return PlayFieldSetup::LevelProblems(*place.mode, number, *level, *table, PlayFieldSetup::BALL_COMPONENTS_TABLE);
}

}  // namespace

int LevelTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << kUsage;
    return 0;
  }
  // Wrong usage goes to err with 2, which a script can tell from 1, a problem in the content.
  if (args.size() < 2 || args[0] != "check") {
    err << kUsage;
    return 2;
  }
  // The game's own log lines (templates registered, levels refused) are not the tool's output.
  platform::Log::SetStderrLevel(platform::LogLevel::Silent);
  int problems = 0;
  // args[0] is the word "check", so the files start at 1.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::optional<Place> place = PlaceOf(args[i]);
    if (!place) {
      out << args[i] << ": not a level record, level template or table of an assets folder\n";
      ++problems;
      // Going on lets one misplaced file count as a problem without hiding those of the files
      // after it.
      continue;
    }
    for (const std::string& line : Check(*place)) {
      out << line << "\n";
      ++problems;
    }
  }
  // The count itself would not do as an exit code: where a system keeps only its low eight bits,
  // 256 problems would look like 0.
  return problems == 0 ? 0 : 1;
}

}  // namespace quorb
