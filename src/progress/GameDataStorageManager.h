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
#include "progress/GameMode.h"
#include "progress/GameProgressData.h"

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
  // Gathers the live values from their owners (see SaveSources) and writes the record.
  static void Save();
  // Upgrades a record written by an older app version; the next Save writes it.
  static void Migration();
  static std::int32_t GetLevelNumberByGameMode(GameMode gameMode);
  static std::unique_ptr<GameDataStorage> InitCloudStorage();

  // The record in memory; every manager reads its start values from here.
  static inline GameProgressData LoadedGameProgressData;
  // True once a record has been read from a store.
  static inline bool Initialized = false;
  // Raised at the end of Initialize. A manager that starts later subscribes and also runs its
  // handler at once.
  static inline platform::Event<GameDataStorageManager> OnDataLoaded{"OnDataLoaded"};

  static inline std::unique_ptr<GameDataStorage> fileStorage = std::make_unique<FileStorage>();
  static inline std::unique_ptr<GameDataStorage> cloudStorage;
  static inline std::vector<GameDataStorage*> storageGroup{fileStorage.get()};

  // Back to the state of a new process, with `file` (or a new FileStorage) as the file store.
  static void ResetForTests(std::unique_ptr<GameDataStorage> file = nullptr);
};

}  // namespace quorb
