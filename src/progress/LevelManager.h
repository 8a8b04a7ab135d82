#pragma once
// The levels of both game modes and where the player stands in each: every mode has its own
// numbered sequence of level records (assets/levels/<mode>/<n>.json) and its own current level,
// and the player has chosen one mode. A won level makes its successor current at once; numbers
// have no upper end, the records repeat after the last one. Every change is saved at once. One
// lives for the run, made after the saved record is loaded.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "levels/GameMode.h"
#include "levels/LevelConfig.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "progress/LevelProgress.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class LevelManager final : private SaveSource {
 public:
  // A mode's records: assets/<LEVELS_FOLDER>/<mode name>/<number>.json.
  static constexpr const char* LEVELS_FOLDER = "levels";
  // More records than anyone authors; a folder beyond it is cut there (logged).
  static constexpr int MAX_LEVELS_PER_MODE = 1000;
  // Where versions before the per-mode levels kept the single level reached (both stores).
  static constexpr const char* LAST_PLAYED_LEVEL_KEY = "lastPlayedLevel";

  // The live manager; nullptr while there is none.
  static inline LevelManager* Instance = nullptr;

  // Raised with the new number whenever a mode's current level is set, whichever mode it was,
  // and after a mode change with the new mode's number.
  static inline platform::Event<LevelManager, int> onCurrentLevelUpdated{"onCurrentLevelUpdated"};
  static inline platform::Event<LevelManager, GameMode> onGameModeChanged{"onGameModeChanged"};

  // Follows the record's OnDataLoaded and loads at once (the record is loaded by then); registers
  // the levels with the save; follows the level's end and its score.
  LevelManager();
  ~LevelManager();
  LevelManager(const LevelManager&) = delete;
  LevelManager& operator=(const LevelManager&) = delete;

  bool initialized() const { return _initialized; }

  // [SECTION] Current levels
  int GetCurrentLevelNumber() const { return GetCurrentLevelNumber(_currentGameMode); }
  int GetCurrentLevelNumber(GameMode mode) const;
  // Makes `levelNum` the current level of the chosen mode (or of `mode`), raises
  // onCurrentLevelUpdated and saves (once the saved values are in).
  void SetCurrentLevel(int levelNum) { SetCurrentLevel(levelNum, _currentGameMode); }
  void SetCurrentLevel(int levelNum, GameMode mode);
  // The record of the chosen mode's current level; nullptr when the mode has no records.
  const LevelConfig* currentLevel() const;
  // The record a level number plays: levels repeat after the mode's last record, and a number
  // that no record's name matches plays the last one. nullptr when the mode has no records.
  const LevelConfig* GetLevelByNumber(GameMode mode, int levelNumber) const;
  // Records of the chosen mode (or of `mode`).
  int levelCount() const { return LevelCount(_currentGameMode); }
  int LevelCount(GameMode mode) const;
  // `levelNumber` brought into 0…count the way the records repeat: 1…count-1 stay, every
  // multiple of count gives 0 (and with no records the number stays as it is).
  static int RepeatedLevelNumber(int levelNumber, int count);

  // [SECTION] Game mode
  GameMode currentGameMode() const { return _currentGameMode; }
  // Stores the mode, raises onGameModeChanged and onCurrentLevelUpdated (with the mode's current
  // number), tells analytics the mode (GameModeDimension) and saves: every time, also when the
  // mode does not change.
  void SetCurrentGameMode(GameMode mode);

  // Free game mode switches left: loaded and saved, read by the mode screens.
  std::int32_t freeGameModeSwitch = 0;
  // Score and stars of the level in play.
  LevelProgress currentLevelProgress;
  // Score and stars of the level won last, kept in the saved record (zeros before any win).
  LevelProgress lastWonLevelProgress() const;

  // [SECTION] Handlers
  // Takes the saved numbers and mode (each mode's records are read again, when first asked
  // for: a run plays one mode), then raises an older version's level reached; analytics hears
  // the mode.
  void OnDataLoaded();
  // Raises the chosen mode's current level to the level an older version kept, if higher.
  void Migration();
  // A won level makes the next one current.
  void OnGameStateChanged(GameState previous, GameState next);
  void OnLevelScoresUpdated(int score);

 private:
  struct ModeLevels {
    bool read = false;                 // configs and numbers hold the folder's records
    std::vector<LevelConfig> configs;  // ordered by their numbers
    std::vector<int> numbers;          // each record's name as a number
    int currentNumber = 1;
  };

  void WriteSavedValues(GameProgressData& record) const override;
  // The level in play was won: its result becomes the last won level's (saved when `save`).
  void KeepWonLevelProgress(bool save) const;
  // Reads the mode's records from its folder.
  void SetLevelConfigsForGameMode(GameMode mode) const;
  int FindLevelIndex(GameMode mode, int levelNumber) const;
  // The mode's records, read on first use.
  const ModeLevels& Levels(GameMode mode) const;
  ModeLevels& Slot(GameMode mode) const;

  // Filled on first use; a const look-up may be the first.
  mutable std::array<ModeLevels, GAME_MODES.size()> modes;
  GameMode _currentGameMode = GameMode::NewOrder;
  bool _initialized = false;
  platform::Subscription dataLoaded;
  platform::Subscription stateChanged;
  platform::Subscription scoresUpdated;
  SaveRegistration saveRegistration;
};

}  // namespace quorb
