/*
 * Keeps each mode's level records and current number, and turns a number into the record to play.
 * Numbers come from the saved record, rise by one on a win and go back through WriteSavedValues;
 * records are read from the mode's folder at the first look-up. Until `_initialized` is set,
 * setting a level raises its event but does not save. Score events fill currentLevelProgress, and
 * a win copies it into GameStatisticsManager's counters.
 */
#include "progress/LevelManager.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>

#include "core/GameManager.h"
#include "platform/app/Assets.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "progress/GameDataStorageManager.h"
#include "progress/ports/GameModeDimension.h"
#include "progress/GameStatisticsManager.h"
#include "scoring/ScoreManager.h"

namespace quorb {
namespace {

using platform::Log;

constexpr const char* kTag = "[LevelManager] ";
// Nine digits reach 999999999, below the int limit of 2147483647; ten digits could pass it.
constexpr std::size_t kMaxNameDigits = 9;  // every such number fits an int

// A record's name is its level number, in decimal digits only.
std::optional<int> LevelNumberOfName(std::string_view name) {
  // Leading zeros are accepted, so "7" and "07" both give 7; the loader refuses the second of such
  // a pair.
  if (name.empty() || name.size() > kMaxNameDigits) return std::nullopt;
  int value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::size_t ModeIndex(GameMode mode) {
  for (std::size_t i = 0; i < GAME_MODES.size(); ++i)
    if (GAME_MODES[i] == mode) return i;
  // A mode outside GAME_MODES shares the first slot, so the index always fits the `modes` array.
  return 0;
}

// A saved number below 1 (a damaged or hand-edited record) plays from the first level.
int PlayableLevelNumber(std::int32_t saved) { return std::max<std::int32_t>(saved, 1); }

}  // namespace

LevelManager::LevelManager() {
  Instance = this;
  dataLoaded = GameDataStorageManager::OnDataLoaded.Subscribe(this, &LevelManager::OnDataLoaded);
  // Registered before the load below, because Migration may save there and the raised number
  // reaches the record through this source.
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
  OnDataLoaded();
  scoresUpdated = ScoreManager::levelScoresUpdated.Subscribe(this, &LevelManager::OnLevelScoresUpdated);
}

LevelManager::~LevelManager() {
  if (Instance == this) Instance = nullptr;
}

LevelManager::ModeLevels& LevelManager::Slot(GameMode mode) const { return modes[ModeIndex(mode)]; }

const LevelManager::ModeLevels& LevelManager::Levels(GameMode mode) const {
  ModeLevels& levels = Slot(mode);
  if (!levels.read) SetLevelConfigsForGameMode(mode);
  return levels;
}

// [SECTION] Loading

void LevelManager::OnDataLoaded() {
  const GameProgressData& saved = GameDataStorageManager::LoadedGameProgressData;
  for (GameMode mode : GAME_MODES) {
    // Records are read again when first asked for, for a folder that changed since.
    Slot(mode).read = false;
    SetCurrentLevel(PlayableLevelNumber(GameDataStorageManager::GetLevelNumberByGameMode(mode)), mode);
  }
  freeGameModeSwitch = saved.freeGameModeSwitch;
  _currentGameMode = saved.currentGameMode;
  if (LevelConfig::ModeName(_currentGameMode) == "Unknown") _currentGameMode = GameMode::NewOrder;
  Log::Info("freeGameModeSwitches = " + std::to_string(freeGameModeSwitch));
  // Set after the loop, so the first load does not save while it is still taking values in, and
  // before Migration, whose raised level has to be saved.
  _initialized = true;
  Migration();
  stateChanged = GameManager::gameStateChanged.Subscribe(this, &LevelManager::OnGameStateChanged);
  platform::Port<GameModeDimension>::Get().SetGameMode(_currentGameMode);
}

void LevelManager::SetLevelConfigsForGameMode(GameMode mode) const {
  ModeLevels& levels = Slot(mode);
  // Set before the folder is read, so a folder without usable records is remembered too and is not
  // read and logged again at every look-up.
  levels.read = true;
  levels.configs.clear();
  levels.numbers.clear();
  const std::string folder = std::string(LEVELS_FOLDER) + "/" + std::string(LevelConfig::ModeName(mode));
  struct Loaded {
    int number;
    LevelConfig config;
  };
  std::vector<Loaded> loaded;
  for (const platform::JsonAsset& asset : platform::Assets::LoadJsonFolder(folder)) {
    const std::string file = folder + "/" + asset.name + ".json";
    const std::optional<int> number = LevelNumberOfName(asset.name);
    if (!number) {
      Log::Error(kTag + file + ": the file name must be the level's number (decimal digits only)");
      continue;
    }
    if (std::any_of(loaded.begin(), loaded.end(), [&](const Loaded& l) { return l.number == *number; })) {
      Log::Error(kTag + file + ": another record already has level number " + std::to_string(*number));
      continue;
    }
    // Counts the accepted records; refused files do not use up the limit.
    if (static_cast<int>(loaded.size()) >= MAX_LEVELS_PER_MODE) {
      Log::Error(kTag + folder + ": more than " + std::to_string(MAX_LEVELS_PER_MODE) + " records; the rest are left out");
      break;
    }
    std::string error;
    std::optional<LevelConfig> config = LevelConfig::FromJson(asset.json, asset.name, file, &error);
    if (!config) {
      // A refused record is a warning here: a run that asks for it says so itself, once.
      Log::Warning(kTag + error);
      continue;
    }
    loaded.push_back({*number, std::move(*config)});
  }
  // FindLevelIndex takes the last element as the mode's last level, so the highest number has to
  // end up there.
  std::stable_sort(loaded.begin(), loaded.end(), [](const Loaded& a, const Loaded& b) { return a.number < b.number; });
  // Number and config are added in pairs: an index found in `numbers` is used directly in
  // `configs`.
  for (Loaded& l : loaded) {
    levels.numbers.push_back(l.number);
    levels.configs.push_back(std::move(l.config));
  }
  if (levels.configs.empty()) Log::Error(kTag + folder + ": no level records; this mode cannot be played");
}

void LevelManager::Migration() {
  // Both stores default to 1, and loaded numbers are at least 1, so a player without the old key
  // is left as is.
  const int fromSettings = platform::SettingsStore::Instance().GetInt(LAST_PLAYED_LEVEL_KEY, 1);
  const int fromSecure = platform::EncryptedSettingsStore::Instance().GetInt(LAST_PLAYED_LEVEL_KEY, 1);
  const int reached = std::max(fromSettings, fromSecure);
  // The old keys are not cleared here, so this runs again at each load; the comparison keeps it
  // from taking progress back. With 12 in the old store, a player at 15 stays at 15.
  if (GetCurrentLevelNumber() < reached) SetCurrentLevel(reached);
}

// [SECTION] Current levels

int LevelManager::RepeatedLevelNumber(int levelNumber, int count) {
  // Also keeps the remainder below from dividing by zero.
  if (count <= 0) return levelNumber;
  // In whole numbers, so the result is exact for every level number (a float loses the last
  // digits of large ones), and in 0…count-1 for negative numbers too.
  const int r = levelNumber % count;
  // The remainder takes the sign of `levelNumber`: for -1 and a count of 5 it is -1, which becomes
  // 4.
  return r < 0 ? r + count : r;
}

int LevelManager::FindLevelIndex(GameMode mode, int levelNumber) const {
  const ModeLevels& levels = Levels(mode);
  const int count = static_cast<int>(levels.configs.size());
  if (count == 0) return -1;
  const int r = RepeatedLevelNumber(levelNumber, count);
  const auto it = std::find(levels.numbers.begin(), levels.numbers.end(), r);
  // With records 1…10, level 23 gives 3 and finds record 3; level 10 gives 0, which no name
  // matches, so it falls to the last record, 10. Gaps fall there too: with records 1, 2 and 4,
  // level 3 gives 0 and plays record 4.
  return it != levels.numbers.end() ? static_cast<int>(it - levels.numbers.begin()) : count - 1;
}

const LevelConfig* LevelManager::GetLevelByNumber(GameMode mode, int levelNumber) const {
  const int index = FindLevelIndex(mode, levelNumber);
  // The pointer leads into the mode's own vector, so it holds only until the records are read
  // again, at the first look-up after another OnDataLoaded.
  return index >= 0 ? &Levels(mode).configs[static_cast<std::size_t>(index)] : nullptr;
}

// Goes through Slot, not Levels, so asking for the number does not read the folder.
int LevelManager::GetCurrentLevelNumber(GameMode mode) const { return Slot(mode).currentNumber; }

int LevelManager::LevelCount(GameMode mode) const { return static_cast<int>(Levels(mode).configs.size()); }

const LevelConfig* LevelManager::currentLevel() const {
  return GetLevelByNumber(_currentGameMode, GetCurrentLevelNumber());
}

void LevelManager::SetCurrentLevel(int levelNum, GameMode mode) {
  // Stored before the event is raised, so a handler that asks for the current number gets the new
  // one.
  Slot(mode).currentNumber = levelNum;
  onCurrentLevelUpdated.Raise(levelNum);
  if (_initialized) GameDataStorageManager::Save();
}

// [SECTION] Game mode

void LevelManager::SetCurrentGameMode(GameMode mode) {
  // Has to come first: the level number raised below is looked up through the chosen mode.
  _currentGameMode = mode;
  onGameModeChanged.Raise(mode);
  onCurrentLevelUpdated.Raise(GetCurrentLevelNumber());
  platform::Port<GameModeDimension>::Get().SetGameMode(mode);
  GameDataStorageManager::Save();
}

// [SECTION] Handlers

void LevelManager::OnGameStateChanged(GameState, GameState next) {
  if (next != GameState::LevelComplete) return;
  KeepWonLevelProgress(false);  // saved with the next level below
  // The number has no upper end, but it stays a number: at the largest one the player stays.
  const int current = GetCurrentLevelNumber();
  // Adding 1 to the largest int would be undefined. In that case the same number is set again,
  // which still raises the event and saves the result kept above.
  SetCurrentLevel(current < std::numeric_limits<int>::max() ? current + 1 : current);
}

void LevelManager::OnLevelScoresUpdated(int score) {
  currentLevelProgress.score = score;
  currentLevelProgress.stars = ScoreManager::Instance ? ScoreManager::Instance->GetStarsCountFromTotalBalls() : 0;
  // Points paid on the won level's own screen count towards its result too.
  if (GameManager::currGameState() == GameState::LevelComplete) KeepWonLevelProgress(true);
}

void LevelManager::KeepWonLevelProgress(bool save) const {
  GameStatisticsManager* statistics = GameStatisticsManager::Instance;
  // Without the statistics manager there is nowhere to put the result, and `save` has no effect
  // either.
  if (!statistics) return;
  using V = GameStatisticsManager::StatisticValue;
  // Both values are set without saving, so that the one save below covers the pair.
  statistics->SetStatisticValue(V::LastWonLevelScore, currentLevelProgress.score, false);
  statistics->SetStatisticValue(V::LastWonLevelStars, currentLevelProgress.stars, false);
  if (save) GameDataStorageManager::Save();
}

LevelProgress LevelManager::lastWonLevelProgress() const {
  const GameStatisticsManager* statistics = GameStatisticsManager::Instance;
  if (!statistics) return {};
  using V = GameStatisticsManager::StatisticValue;
  return {statistics->GetStatisticValue(V::LastWonLevelScore), statistics->GetStatisticValue(V::LastWonLevelStars)};
}

void LevelManager::WriteSavedValues(GameProgressData& record) const {
  // Both modes' numbers are written, whichever mode is chosen. They are two plain ints, so the
  // compiler would not notice them swapped.
  GameDataStorageManager::WriteCurrentLevelNumbers(record, GetCurrentLevelNumber(GameMode::NewOrder),
                                                   GetCurrentLevelNumber(GameMode::Classic));
  record.currentGameMode = _currentGameMode;
  record.freeGameModeSwitch = freeGameModeSwitch;
}

}  // namespace quorb
