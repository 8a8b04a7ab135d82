#pragma once
// A small map keyed by bonus type that keeps its keys in the order they were first set: the
// stocks are walked in that order (the level stock as ColorBomb, Bomb, TimePause), and the bag
// of freed bonuses is filled from it, so the order is part of the game's seeded draws.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/BonusType.h"

namespace quorb {

template <typename Value>
class BonusMap {
 public:
  using Entry = std::pair<BonusType, Value>;

  BonusMap() = default;
  BonusMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
  }

  bool Contains(BonusType type) const { return Find(type) != nullptr; }
  // The value of `type`, or `fallback` when the map has no such key.
  Value Get(BonusType type, Value fallback = Value{}) const {
    const Value* v = Find(type);
    return v ? *v : fallback;
  }
  const Value* Find(BonusType type) const {
    auto it = std::find_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.first == type; });
    return it == entries.end() ? nullptr : &it->second;
  }
  Value* Find(BonusType type) { return const_cast<Value*>(static_cast<const BonusMap&>(*this).Find(type)); }
  // Sets the value, inserting the key at the end when it is new.
  void Set(BonusType type, Value value) {
    if (Value* v = Find(type)) *v = std::move(value);
    else entries.emplace_back(type, std::move(value));
  }
  void Clear() { entries.clear(); }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  bool operator==(const BonusMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace quorb
