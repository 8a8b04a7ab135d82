#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorb {

// The one JSON line a headless run prints at its end. Subsystems add their own fields; the
// fields come out in the order they were added.
class StatusLine {
 public:
  using Field = std::function<nlohmann::json()>;
  static void Add(std::string name, Field field);
  static void Clear();
  static nlohmann::ordered_json Build();

 private:
  static std::vector<std::pair<std::string, Field>>& Fields();
};

}  // namespace quorb
