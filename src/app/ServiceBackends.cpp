/*
 * Builds the service back-ends on their files in the data folder, then ties the game's bridges to
 * them.
 */
#include "app/ServiceBackends.h"

#include "platform/storage/DataFolder.h"
#include "services/ServicesSettings.h"

namespace quorb {

void ServiceBackends::Start() {
  analyticsService.emplace(platform::DataFolder::File(platform::AnalyticsService::FILE_NAME));
  engineAnalytics.emplace(platform::DataFolder::File(platform::EngineAnalytics::FILE_NAME));
  // Holds to an order: each bridge is given a service that must already be emplaced.
  analyticsBridge.emplace(*analyticsService);
  notifications.emplace(platform::DataFolder::File(platform::LocalNotifications::FILE_NAME));
  gamesService.emplace(platform::DataFolder::File(platform::GamesService::FILE_NAME));
  social.emplace(*gamesService, ServicesSettings::Load());
}

}  // namespace quorb
