#pragma once
// The outside services of one run: their local back-ends in the data folder and the game's
// bridges to them. Made once the saved record is loaded; they end with the run.
#include <optional>

#include "platform/services/AnalyticsService.h"
#include "platform/services/EngineAnalytics.h"
#include "services/AnalyticsServiceBridge.h"

namespace quorb {

class ServiceBackends {
 public:
  ServiceBackends() = default;
  ServiceBackends(const ServiceBackends&) = delete;
  ServiceBackends& operator=(const ServiceBackends&) = delete;

  // Opens the back-ends in the data folder (DataFolder::Init has run) and starts the bridges.
  void Start();

 private:
  std::optional<platform::AnalyticsService> analyticsService;
  std::optional<platform::EngineAnalytics> engineAnalytics;
  std::optional<AnalyticsServiceBridge> analyticsBridge;
};

}  // namespace quorb
