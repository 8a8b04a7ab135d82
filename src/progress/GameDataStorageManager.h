#pragma once
// Holds the saved record for the life of the app: loads it once at start-up (creating a fresh
// one on first start and upgrading those of older app versions) and writes it whole whenever an
// owner of a saved value changes it. Frame thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "progress/FileStorage.h"
#include "progress/GameDataStorage.h"
#include "levels/GameMode.h"
#include "progress/GameProgressData.h"
#include "progress/SaveRegistration.h"
#include "progress/SaveSource.h"

namespace quorb {

class GameDataStorageManager {
 public:
  // Start-up: load, or write a fresh record and load that; upgrade; raise OnDataLoaded. Called
  // once, before any scene and before the other managers' initialisers.
  static void Initialize();
  // Reads the record from the first available store that has one.
  static void Load();
  // Replaces the record in memory with a fresh one and writes it.
  static void InitialSave();
  // Gathers the live values from the registered owners and writes the record.
  static void Save();
  // Every save from now on takes `source`'s values, until the registration ends.
  static SaveRegistration AddSaveSource(const SaveSource& source);
  // Upgrades a record written by an older app version; the next Save writes it.
  static void Migration();
  static std::int32_t GetLevelNumberByGameMode(GameMode gameMode);
  // How the owner of the current levels writes them: never below level 1.
  static void WriteCurrentLevelNumbers(GameProgressData& record, std::int32_t newOrder, std::int32_t classic);
  static std::unique_ptr<GameDataStorage> InitCloudStorage();

  // The record in memory; every manager reads its start values from here.
  static inline GameProgressData LoadedGameProgressData;
  // True once a record has been read from a store.
  static inline bool Initialized = false;
  // True once Initialize has run: the record in memory is the one the game plays with, read from
  // a store or (when none could hold it) a fresh one kept in memory.
  static inline bool Started = false;
  // Raised at the end of Initialize. A manager that starts later subscribes and also runs its
  // handler at once.
  static inline platform::Event<GameDataStorageManager> OnDataLoaded{"OnDataLoaded"};

  static inline std::unique_ptr<GameDataStorage> fileStorage = std::make_unique<FileStorage>();
  static inline std::unique_ptr<GameDataStorage> cloudStorage;
  static inline std::vector<GameDataStorage*> storageGroup{fileStorage.get()};

  // Back to the state of a new process, with `file` (or a new FileStorage) as the file store.
  // The owners' registrations are theirs to end.
  static void ResetForTests(std::unique_ptr<GameDataStorage> file = nullptr);

 private:
  friend class SaveRegistration;
  static void RemoveSaveSource(const SaveSource* source);

  // In registration order; each owner writes only its own fields.
  static inline std::vector<const SaveSource*> saveSources;
};

}  // namespace quorb
