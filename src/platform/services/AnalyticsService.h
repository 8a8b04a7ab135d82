#pragma once
// The analytics service client: progression, design and resource events, with the build
// version and one custom dimension as context. This desktop back-end writes each event as one
// JSON line to its own file in the data folder ("analytics_service.jsonl", moved aside at a
// size limit), exactly as it would be sent:
//   {"event":"progression","status":"Complete","progression":"7","score":5210,
//    "build":"0.1.0","dimension01":"Classic","time":"2024-03-01T12:00:00Z"}
// "build" and "dimension01" appear once they are set. Frame thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/JsonLinesFile.h"

namespace quorb::platform {

class AnalyticsService {
 public:
  static constexpr const char* FILE_NAME = "analytics_service.jsonl";

  enum class ProgressionStatus { Start, Complete, Fail };
  enum class ResourceFlow { Source, Sink };  // gained, spent

  // Initialises the client: events go to `path`. The newest live client is Current().
  explicit AnalyticsService(std::string path, std::uint64_t sizeLimit = JsonLinesFile::DEFAULT_SIZE_LIMIT);
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // The live client; nullptr while there is none.
  static AnalyticsService* Current();

  void ProgressionEvent(ProgressionStatus status, std::string_view progression, std::optional<std::int32_t> score = {});
  void DesignEvent(std::string_view eventId, std::optional<double> value = {});
  void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                     std::string_view itemId);
  void SetCustomDimension01(std::string_view value) { dimension01 = value; }
  void SetBuildVersion(std::string_view value) { build = value; }

  const std::string& Path() const { return file.Path(); }

  static const char* NameOf(ProgressionStatus status);
  static const char* NameOf(ResourceFlow flow);

 private:
  void Write(nlohmann::ordered_json record);

  JsonLinesFile file;
  std::string build;
  std::string dimension01;
  AnalyticsService* previous = nullptr;
};

}  // namespace quorb::platform
