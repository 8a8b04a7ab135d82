#pragma once
// The engine's own analytics: named custom events with a map of parameters. This desktop
// back-end writes each event as one JSON line to its own file in the data folder
// ("engine_analytics.jsonl", moved aside at a size limit), parameters in the order given:
//   {"event":"level_start","parameters":{"level":"3"},"time":"2024-03-01T12:00:00Z"}
// Frame thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/JsonLinesFile.h"

namespace quorb::platform {

class EngineAnalytics {
 public:
  static constexpr const char* FILE_NAME = "engine_analytics.jsonl";
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // Events go to `path`. The newest live one is Current().
  explicit EngineAnalytics(std::string path, std::uint64_t sizeLimit = JsonLinesFile::DEFAULT_SIZE_LIMIT);
  ~EngineAnalytics();
  EngineAnalytics(const EngineAnalytics&) = delete;
  EngineAnalytics& operator=(const EngineAnalytics&) = delete;

  // The live back-end; nullptr while there is none.
  static EngineAnalytics* Current();

  void CustomEvent(std::string_view name, const Parameters& parameters);

  const std::string& Path() const { return file.Path(); }

 private:
  JsonLinesFile file;
  EngineAnalytics* previous = nullptr;
};

}  // namespace quorb::platform
