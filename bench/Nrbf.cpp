// The saved record's stream format: serialize and deserialize a filled record (every map and
// the list holding entries), and one whole Save (serialize and atomic write to disk).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/log/Log.h"
#include "progress/FileStorage.h"
#include "progress/GameDataStorageManager.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"
#include "support/AllocationCounter.h"

namespace quorb {
namespace {

// The same record as the "filled" fixture made by the reference formatter.
GameProgressData Filled() {
  GameProgressData d;
  d.appVersion = "0.1.0";
  d.lastPlayedLevel = 3;
  d.lastPlayedLevelDictionary = std::map<GameMode, std::int32_t>{{GameMode::NewOrder, 8}, {GameMode::Classic, 2}};
  d.goldAmount = 12345;
  d.lifesCooldown = platform::TimeSpan::FromTicks(638400000000000000LL);
  d.lifesInfinityCooldown = platform::TimeSpan::FromTicks(638400360000000000LL);
  d.lifesCount = 3;
  // The five entries cover a repeated string, an empty slot and an item whose own string is
  // absent.
  d.lifes = std::vector<std::optional<LifeItem>>{LifeItem{"star_chest"}, LifeItem{"level_chest"}, LifeItem{"star_chest"},
                                                 std::nullopt, LifeItem{std::nullopt}};
  d.chestStarsCount = 17;
  d.permanentInventory = std::map<BonusType, std::int32_t>{{BonusType::Bomb, 2},  {BonusType::ColorBomb, 1}, {BonusType::Rewind, 4},
                                                           {BonusType::Laser, 3}, {BonusType::TimePause, 6}, {BonusType::Repaint, 5}};
  d.nextLevelChestOpenValue = 30;
  // The last two keys are not ASCII, so their UTF-8 length differs from their character count: the
  // six Cyrillic letters take 12 bytes.
  d.statistic = std::map<std::string, std::int32_t>{{"Session", 42}, {"Wins", 7}, {"Привет", 1}, {"日本", 2}};
  d.freeGameModeSwitch = 1;
  d.currentGameMode = GameMode::Classic;
  d.lastPlayedLevelNewOrder = 27;
  d.lastPlayedLevelClassic = 14;
  return d;
}

void BM_Nrbf_Serialize(benchmark::State& state) {
  const GameProgressData d = Filled();
  std::string out;
  // This uncounted write lets out grow to the record's size, so the loop can reuse its capacity.
  NrbfWriter::Write(d, out);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    NrbfWriter::Write(d, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.counters["allocs/call"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Nrbf_Serialize);

void BM_Nrbf_Deserialize(benchmark::State& state) {
  const std::string bytes = NrbfWriter::Write(Filled());
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    // The result is built and destroyed inside the loop, so both time and allocations include
    // filling every map and the list anew.
    std::optional<GameProgressData> d = NrbfReader::Read(bytes);
    // An empty optional means the bytes were not accepted; the error keeps a failed read from
    // passing as a fast one.
    if (!d) state.SkipWithError("the filled record did not read");
    benchmark::DoNotOptimize(d);
  }
  state.counters["allocs/call"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Nrbf_Deserialize);

// Sends the manager's files to a folder chosen by the benchmark, by overriding the path that
// FileStorage asks for.
class FolderStorage : public FileStorage {
 public:
  explicit FolderStorage(std::string f) : folder(std::move(f)) {}
  std::string StoragePath() override { return folder; }
  std::string folder;
};

// GameDataStorageManager::Save: gathering, serializing, writing a temporary file, flushing it to
// disk, renaming it into place and flushing the folder.
void BM_Nrbf_Save(benchmark::State& state) {
  // Keeps messages below Warning off stderr, where writing them would add to the measured time.
  platform::Log::SetStderrLevel(platform::LogLevel::Warning);
  std::string folder = (std::filesystem::temp_directory_path() / "quorb-bench-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so folder must be a writable string and
  // afterwards holds the real name. On failure the return comes before the manager is touched,
  // leaving nothing to undo.
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The storage must be swapped before the first Save, or the benchmark record would go to the
  // manager's usual place.
  GameDataStorageManager::ResetForTests(std::make_unique<FolderStorage>(folder));
  GameDataStorageManager::LoadedGameProgressData = Filled();
  std::vector<double> micros;
  for (auto _ : state) {
    // Each save is also timed by itself, since the library's mean hides how far a few slow disk
    // flushes pull it up.
    const auto start = std::chrono::steady_clock::now();
    GameDataStorageManager::Save();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  // With 200 samples this takes index 100, the upper of the two middle values; the empty check
  // guards the indexing.
  state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
  // The manager is reset before the folder it was writing to is deleted.
  GameDataStorageManager::ResetForTests();
  std::error_code ec;
  // The error_code overload reports a failed removal in ec instead of throwing, and the result is
  // ignored.
  std::filesystem::remove_all(folder, ec);
}
// A fixed count keeps the number of disk flushes and median samples the same on every machine.
BENCHMARK(BM_Nrbf_Save)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace quorb

BENCHMARK_MAIN();
