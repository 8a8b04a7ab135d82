/*
 * Keeps one process-wide list of named callbacks and calls them in Build, so values are read then,
 * not when added.
 */
#include "app/StatusLine.h"

namespace quorb {

std::vector<std::pair<std::string, StatusLine::Field>>& StatusLine::Fields() {
  static std::vector<std::pair<std::string, Field>> fields;
  return fields;
}

void StatusLine::Add(std::string name, Field field) {
  for (auto& f : Fields())
    if (f.first == name) {
      f.second = std::move(field);
      return;
    }
  Fields().emplace_back(std::move(name), std::move(field));
}

// Callbacks can hold references to a run's local objects, so the list must be emptied before those
// are destroyed.
void StatusLine::Clear() { Fields().clear(); }

nlohmann::ordered_json StatusLine::Build() {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  for (auto& [name, field] : Fields()) line[name] = field();
  return line;
}

}  // namespace quorb
