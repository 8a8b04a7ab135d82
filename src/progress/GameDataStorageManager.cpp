/*
 * Keeps the one progress record in memory and moves it between the stores and the save sources.
 * Initialize loads it, or makes a fresh one and reads that back, then upgrades it and raises
 * OnDataLoaded. Save runs the other way: each registered source writes its values into the record,
 * the limits are applied, and the record goes to each available store. Everything here is static
 * shared state, and storageGroup holds raw pointers to the stores owned by fileStorage and
 * cloudStorage.
 */
#include "progress/GameDataStorageManager.h"

#include <algorithm>
#include <map>

#include "platform/app/AppInfo.h"
#include "platform/log/Log.h"
#include "progress/EmptyStorage.h"
#include "progress/GameProgressLimits.h"
#include "progress/VersionNumber.h"

namespace quorb {
namespace {

using platform::Log;

// The maps and the life list are created empty rather than left null. With the app's own version
// in the record, Migration has nothing to upgrade in it.
GameProgressData FreshRecord() {
  GameProgressData d;
  d.appVersion = platform::AppInfo::Version();
  d.lastPlayedLevel = 0;
  d.lastPlayedLevelDictionary.emplace();
  d.goldAmount = 0;
  d.lifesCooldown = platform::TimeSpan::Zero();
  d.lifesInfinityCooldown = platform::TimeSpan::Zero();
  d.lifesCount = 5;
  d.lifes.emplace();
  d.chestStarsCount = 0;
  d.permanentInventory.emplace();
  d.nextLevelChestOpenValue = 10;
  d.statistic.emplace();
  d.freeGameModeSwitch = 2;
  d.currentGameMode = GameMode::NewOrder;
  d.lastPlayedLevelNewOrder = 1;
  d.lastPlayedLevelClassic = 1;
  return d;
}

}  // namespace

void GameDataStorageManager::Initialize() {
  Log::Info("[GameProgressStorage] Start");
  cloudStorage = InitCloudStorage();
  // The order is the order of preference: Load stops at the first store that yields a record.
  storageGroup = {fileStorage.get(), cloudStorage.get()};
  Load();
  if (!Initialized) {
    // Only a successful Load sets Initialized, so the fresh record counts as stored once it has
    // been read back.
    InitialSave();
    Load();
  }
  if (!Initialized) {
    // Nothing could be written or read back: the game goes on with the fresh record in memory
    // and tries to write it again at every save.
    Log::Warning("[GameProgressStorage] No saved progress could be read or written; progress is kept in memory");
  }
  Migration();
  Started = true;
  OnDataLoaded.Raise();
}

void GameDataStorageManager::Load() {
  Log::Info("[GameProgressStorage] Load");
  for (GameDataStorage* store : storageGroup) {
    if (!store->IsAvailable()) continue;
    // Read into a local, because ReadObject empties its target on failure. The fresh record from
    // InitialSave thus survives a second Load that finds nothing.
    GameProgressData content;
    if (store->ReadObject(content)) {
      for (const std::string& change : GameProgressLimits::Clamp(content))
        Log::Warning("[GameProgressStorage] The saved " + change);
      LoadedGameProgressData = std::move(content);
      Initialized = true;
      return;
    }
  }
}

void GameDataStorageManager::InitialSave() {
  Log::Info("Initial save");
  LoadedGameProgressData = FreshRecord();
  for (GameDataStorage* store : storageGroup) {
    if (store->IsAvailable()) store->WriteFreshObject(LoadedGameProgressData);
  }
}

void GameDataStorageManager::Save() {
  Log::Info("[GameProgressStorage] Save");
  GameProgressData& d = LoadedGameProgressData;
  // Sources write over the loaded record, so a field that no source sets keeps its loaded value.
  for (const SaveSource* source : saveSources) source->WriteSavedValues(d);
  // Whatever a manager holds, the file gets only what the game can read back as it was.
  for (const std::string& change : GameProgressLimits::Clamp(d)) Log::Warning("[GameProgressStorage] Not saved as it was: " + change);
  for (GameDataStorage* store : storageGroup) {
    if (store->IsAvailable()) store->WriteObject(d);
  }
}

void GameDataStorageManager::Migration() {
  GameProgressData& d = LoadedGameProgressData;
  const std::string& appVersion = platform::AppInfo::Version();
  const std::optional<VersionNumber> app = VersionNumber::Parse(appVersion);
  if (!app) {
    Log::Warning("[GameProgressStorage] The app's version \"" + appVersion + "\" is not a version number; no upgrade");
    return;
  }
  // A record without a version, or with one that is not a version number, is older than any.
  const std::optional<VersionNumber> record = d.appVersion ? VersionNumber::Parse(*d.appVersion) : std::nullopt;
  // A record from the same or a newer app version is left untouched.
  if (record && *record >= *app) return;

  // Oldest form, one level number for the whole game. With lastPlayedLevel 37 the map becomes
  // NewOrder 37 and Classic 1, and the next block moves those into the per-mode fields.
  if (d.lastPlayedLevel > 0 && (!d.lastPlayedLevelDictionary || d.lastPlayedLevelDictionary->empty())) {
    Log::Info("WTF?????");
    std::map<GameMode, std::int32_t> levels;
    for (GameMode mode : GAME_MODES) levels[mode] = 1;
    levels[GameMode::NewOrder] = std::max(levels[GameMode::NewOrder], d.lastPlayedLevel);
    d.lastPlayedLevelDictionary = std::move(levels);
    d.lastPlayedLevel = 0;
    d.freeGameModeSwitch = 2;
    d.currentGameMode = GameMode::NewOrder;
  }
  // A mode absent from the map keeps the value its own field already has. Clearing the map
  // afterwards stops a later upgrade from putting these old levels over newer ones.
  if (d.lastPlayedLevelDictionary && !d.lastPlayedLevelDictionary->empty()) {
    for (const auto& [mode, level] : *d.lastPlayedLevelDictionary) {
      if (mode == GameMode::Classic) d.lastPlayedLevelClassic = level;
      else if (mode == GameMode::NewOrder) d.lastPlayedLevelNewOrder = level;
    }
    d.lastPlayedLevelDictionary->clear();
    d.lastPlayedLevel = 0;
  }
  // Set in memory only. If the app ends before the next Save, the stored record is still the old
  // one and is upgraded again at the next start.
  d.appVersion = appVersion;
}

SaveRegistration GameDataStorageManager::AddSaveSource(const SaveSource& source) {
  // Only the address is kept, so the source has to stay alive until it is removed.
  saveSources.push_back(&source);
  return SaveRegistration(&source);
}

void GameDataStorageManager::RemoveSaveSource(const SaveSource* source) {
  // Drops each entry with this address, so a source added twice is gone after one removal.
  std::erase(saveSources, source);
}

std::int32_t GameDataStorageManager::GetLevelNumberByGameMode(GameMode gameMode) {
  switch (gameMode) {
    case GameMode::Classic: return LoadedGameProgressData.lastPlayedLevelClassic;
    case GameMode::NewOrder: return LoadedGameProgressData.lastPlayedLevelNewOrder;
  }
  // Reached when the value is outside the enumeration, which a cast from a stored number can
  // produce.
  return 1;
}

void GameDataStorageManager::WriteCurrentLevelNumbers(GameProgressData& record, std::int32_t newOrder,
                                                      std::int32_t classic) {
  record.lastPlayedLevelNewOrder = std::max(1, newOrder);
  record.lastPlayedLevelClassic = std::max(1, classic);
}

std::unique_ptr<GameDataStorage> GameDataStorageManager::InitCloudStorage() { return std::make_unique<EmptyStorage>(); }

void GameDataStorageManager::ResetForTests(std::unique_ptr<GameDataStorage> file) {
  fileStorage = file ? std::move(file) : std::make_unique<FileStorage>();
  cloudStorage.reset();
  // Rebuilt at once, since the old pointers refer to stores that have just been destroyed.
  storageGroup = {fileStorage.get()};
  LoadedGameProgressData = GameProgressData{};
  Initialized = false;
  Started = false;
}

}  // namespace quorb
