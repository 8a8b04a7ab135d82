#pragma once
#include <string>
#include <vector>

#include "pool/ObjectPoolEntry.h"

namespace quorb {

// The pool's content asset: the templates every game scene pools from the start.
struct PoolSettings {
  std::vector<ObjectPoolEntry> Entries;

  // Reads {"Entries": [{"Template": "...", "Count": n}, ...]} from a table file under assets/.
  // A missing or malformed file gives an empty list and one error naming the file and field.
  static PoolSettings Load(const std::string& path);
  // The same, but a file that is not there is simply an empty list.
  static PoolSettings LoadIfPresent(const std::string& path);
};

}  // namespace quorb
