#pragma once
// The outside services of one run: their local back-ends in the data folder and the game's
// bridges to them. Made once the saved record is loaded; they end with the run.
#include <optional>

#include "platform/services/AnalyticsService.h"
#include "platform/services/EngineAnalytics.h"
#include "platform/services/GamesService.h"
#include "platform/services/LocalNotifications.h"
#include "services/AnalyticsServiceBridge.h"
#include "services/SocialServicesManager.h"

namespace quorb {

class ServiceBackends {
 public:
  ServiceBackends() = default;
  ServiceBackends(const ServiceBackends&) = delete;
  ServiceBackends& operator=(const ServiceBackends&) = delete;

  // Opens the back-ends in the data folder (DataFolder::Init has run), starts the bridges and
  // signs the player in to the games service.
  void Start();

 private:
  std::optional<platform::AnalyticsService> analyticsService;
  std::optional<platform::EngineAnalytics> engineAnalytics;
  std::optional<AnalyticsServiceBridge> analyticsBridge;
  std::optional<platform::LocalNotifications> notifications;
  std::optional<platform::GamesService> gamesService;
  std::optional<SocialServicesManager> social;
};

}  // namespace quorb
