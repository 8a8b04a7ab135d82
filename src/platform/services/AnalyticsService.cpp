/*
 * Builds one JSON record per event and passes it to Write, which adds the shared context and the
 * time before appending it to the file. The records are ordered, so fields appear in the order
 * they are added. Each client remembers the one that was current when it was made and restores it
 * on destruction if it is still the current one.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/services/UtcTimestamp.h"

namespace quorb::platform {
namespace {
AnalyticsService* current = nullptr;
}  // namespace

// `previous` takes the old current in the initialiser list, before the body replaces it.
AnalyticsService::AnalyticsService(std::string path, std::uint64_t sizeLimit)
    : file(std::move(path), sizeLimit), previous(current) {
  current = this;
}

AnalyticsService::~AnalyticsService() {
  if (current == this) current = previous;
}

AnalyticsService* AnalyticsService::Current() { return current; }

const char* AnalyticsService::NameOf(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

const char* AnalyticsService::NameOf(ResourceFlow flow) { return flow == ResourceFlow::Source ? "Source" : "Sink"; }

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view progression,
                                        std::optional<std::int32_t> score) {
  nlohmann::ordered_json record{{"event", "progression"}, {"status", NameOf(status)}, {"progression", progression}};
  // Tests for presence, not value, so a score of 0 is still written.
  if (score) record["score"] = *score;
  Write(std::move(record));
}

void AnalyticsService::DesignEvent(std::string_view eventId, std::optional<double> value) {
  nlohmann::ordered_json record{{"event", "design"}, {"id", eventId}};
  if (value) record["value"] = *value;
  Write(std::move(record));
}

void AnalyticsService::ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                                     std::string_view itemType, std::string_view itemId) {
  // A braced list of string-keyed pairs becomes a JSON object, not an array.
  Write({{"event", "resource"},
         {"flow", NameOf(flow)},
         {"currency", currency},
         {"amount", amount},
         {"itemType", itemType},
         {"itemId", itemId}});
}

void AnalyticsService::Write(nlohmann::ordered_json record) {
  // Unset context is left out altogether rather than written as an empty string.
  if (!build.empty()) record["build"] = build;
  if (!dimension01.empty()) record["dimension01"] = dimension01;
  record["time"] = UtcTimestamp();
  file.Append(record);
}

}  // namespace quorb::platform
