/*
 * Repairs a record in place and returns the warnings as text. Clamp walks the fields in turn and
 * hands most of them to a small local helper, which changes the value and adds a line to its list.
 * Numbers move to the nearer end of their range, while a bad moment becomes 0 and an unknown mode
 * becomes NewOrder. An empty list means that nothing was changed.
 */
#include "progress/GameProgressLimits.h"

#include <algorithm>

#include "progress/LifesManager.h"

namespace quorb {

namespace {

struct Clamper {
  std::vector<std::string> changes;

  // The bounds are 64-bit, but they must lie within 32 bits themselves for the cast back to lose
  // nothing. Against 0…100000, a value of -3 becomes 0 and 100001 becomes 100000.
  void Int(const std::string& field, std::int32_t& value, std::int64_t lo, std::int64_t hi) {
    if (value >= lo && value <= hi) return;
    const auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, lo, hi));
    changes.push_back(field + " " + std::to_string(value) + " is outside " + Range(lo, hi) + "; " +
                      std::to_string(kept) + " is kept");
    value = kept;
  }
  // Unlike Int, this does not go to the nearer end: one tick past the maximum becomes 0, not the
  // year 9999.
  void Moment(const std::string& field, platform::TimeSpan& value) {
    if (value.ticks >= 0 && value.ticks <= GameProgressLimits::MAX_MOMENT_TICKS) return;
    changes.push_back(field + " " + std::to_string(value.ticks) + " is no moment; none (0) is kept");
    value = platform::TimeSpan::Zero();
  }
  template <typename Key>
  void Counts(const std::string& field, std::optional<std::map<Key, std::int32_t>>& map, std::int64_t lo,
              std::int64_t hi) {
    // A missing map stays missing; it is not turned into an empty one.
    if (!map) return;
    int changed = 0;
    // The binding is a reference, so counts change inside the map; keys stay and no entry is
    // removed.
    for (auto& [key, count] : *map)
      if (count < lo || count > hi) {
        count = static_cast<std::int32_t>(std::clamp<std::int64_t>(count, lo, hi));
        ++changed;
      }
    if (changed > 0)
      changes.push_back(field + ": " + std::to_string(changed) + " counts outside " + Range(lo, hi) +
                        " were brought within it");
  }
  static std::string Range(std::int64_t lo, std::int64_t hi) {
    return hi == INT32_MAX ? std::to_string(lo) + " or more" : std::to_string(lo) + "…" + std::to_string(hi);
  }
};

}  // namespace

std::vector<std::string> GameProgressLimits::Clamp(GameProgressData& d) {
  Clamper c;
  c.Int("lastPlayedLevel", d.lastPlayedLevel, 0, MAX_LEVEL);
  c.Counts("lastPlayedLevelDictionary", d.lastPlayedLevelDictionary, 0, MAX_LEVEL);
  c.Int("goldAmount", d.goldAmount, 0, INT32_MAX);
  c.Moment("lifesCooldown", d.lifesCooldown);
  c.Moment("lifesInfinityCooldown", d.lifesInfinityCooldown);
  c.Int("lifesCount", d.lifesCount, 0, LifesManager::MAX_LIFES);
  if (d.lifes && d.lifes->size() > MAX_STORED_LIVES) {
    c.changes.push_back("lifes: " + std::to_string(d.lifes->size()) + " stored lives, more than the " +
                        std::to_string(MAX_STORED_LIVES) + " kept");
    // Keeps the first entries and drops those at the end. The message above is built first because
    // it quotes the old size.
    d.lifes->resize(MAX_STORED_LIVES);
  }
  c.Int("chestStarsCount", d.chestStarsCount, 0, INT32_MAX);
  c.Counts("permanentInventory", d.permanentInventory, 0, INT32_MAX);
  c.Int("nextLevelChestOpenValue", d.nextLevelChestOpenValue, 0, MAX_LEVEL);
  c.Counts("statistic", d.statistic, 0, INT32_MAX);
  c.Int("freeGameModeSwitch", d.freeGameModeSwitch, 0, MAX_FREE_MODE_SWITCHES);
  if (d.currentGameMode != GameMode::NewOrder && d.currentGameMode != GameMode::Classic) {
    c.changes.push_back("currentGameMode " + std::to_string(static_cast<std::int32_t>(d.currentGameMode)) +
                        " is no game mode; NewOrder is kept");
    d.currentGameMode = GameMode::NewOrder;
  }
  c.Int("lastPlayedLevelNewOrder", d.lastPlayedLevelNewOrder, 0, MAX_LEVEL);
  c.Int("lastPlayedLevelClassic", d.lastPlayedLevelClassic, 0, MAX_LEVEL);
  return c.changes;
}

}  // namespace quorb
