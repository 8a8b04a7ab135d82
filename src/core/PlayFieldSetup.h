#pragma once
// Puts the play field into the game scene and loads levels into it.
//
// The composition root calls, in this order:
//   PlayFieldSetup::RegisterTemplates(engine);   // once per engine, before the game scene
//   PlayFieldSetup::Build(scene);                // while building the game scene, after the pool
// and, to play a level, PlayFieldSetup::LoadLevel(mode, number, &error) (or RequestLevel before
// Build, which loads it as soon as the play field stands).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BallColoredComponentsList.h"
#include "core/LevelTemplate.h"
#include "levels/GameMode.h"
#include "levels/LevelConfig.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class Engine;
class Scene;
class TemplateRegistry;
}  // namespace platform

class GameManager;

class PlayFieldSetup {
 public:
  static constexpr const char* BALL_TEMPLATE = "Ball";
  static constexpr const char* BALL_COMPONENTS_TABLE = "tables/ball_components.json";
  static constexpr float BALL_SCALE = 0.6f;  // world units: the ball's diameter and the chains' spacing
  static constexpr int BALL_POOL_COUNT = 100;

  // The code-made templates (the ball, the track decorations) and every level template under
  // assets/level_templates/ that passes its checks (the others are logged and left out; a level
  // that names one is refused with the file's own message when it is loaded).
  static void RegisterTemplates(platform::Engine& engine);
  static void RegisterCodeTemplates(platform::TemplateRegistry& templates);

  // The ball looks of the components table, the table's manager, the play field with its
  // cursor, and the frame tick. With no table given the assets' table is read; a table that
  // cannot be read leaves the balls without looks (logged).
  static void Build(platform::Scene& scene);
  // `tableError` is why the table could not be read (then `table` is empty): every level is
  // refused with it.
  static void Build(platform::Scene& scene, const BallColoredComponentsList& table, const std::string& tableError = "");
  // One plain sphere look per row's visual template not yet registered, coloured by the row's
  // "look".
  static void RegisterBallLooks(platform::TemplateRegistry& templates, const BallColoredComponentsList& table);

  // Checks the level record, its templates and the ball table in play, alone and together (see
  // LevelValidator), then loads the level. A refused level changes nothing: the play field stays
  // where it is (in the menu), and `error` holds one line naming the file (relative to the
  // assets folder) and the field.
  static bool LoadLevel(GameMode mode, int number, std::string* error);
  static bool LoadLevel(GameMode mode, int number, const LevelConfig& level, std::string* error);
  static void UnloadLevel();

  // The same checks from the files alone (the ball table from BALL_COMPONENTS_TABLE), changing
  // nothing: what a run can test before it starts. False with the first problem in `error`.
  static bool CheckLevel(GameMode mode, int number, std::string* error);

  // The level's own templates as read from their files (nothing for one registered by code).
  struct PreparedTemplates {
    std::optional<LevelTemplate> level, obstacle;
  };
  // Every problem of a level with its templates and `table`, one line each: a template that
  // cannot be read gives its first fault, the level as a whole every one (LevelValidator).
  static std::vector<std::string> LevelProblems(GameMode mode, int number, const LevelConfig& level,
                                                const BallColoredComponentsList& table, std::string_view tableFile,
                                                PreparedTemplates* prepared = nullptr);
  // Asks Build to load this level once the play field stands (refusals are logged).
  static void RequestLevel(GameMode mode, int number);

  // The mode and number of the level loaded last into the play field that stands now (nothing
  // after an unload, before a load, or once that play field is gone), and its record.
  static std::optional<std::pair<GameMode, int>> LevelInPlay();
  static const LevelConfig* LevelRecordInPlay();

 private:
  // The level is remembered with the play field it was loaded into, so a new play field (a new
  // scene, the next test) starts with none and nothing needs resetting.
  struct LoadedLevel {
    platform::Handle<GameManager> field;
    GameMode mode = GameMode::NewOrder;
    int number = 0;
    LevelConfig record;
  };
  static const LoadedLevel* Loaded();
  static std::optional<LoadedLevel> loaded;
  static std::optional<std::pair<GameMode, int>> requested;
};

}  // namespace quorb
