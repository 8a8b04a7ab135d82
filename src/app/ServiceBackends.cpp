#include "app/ServiceBackends.h"

#include "platform/storage/DataFolder.h"

namespace quorb {

void ServiceBackends::Start() {
  analyticsService.emplace(platform::DataFolder::File(platform::AnalyticsService::FILE_NAME));
  engineAnalytics.emplace(platform::DataFolder::File(platform::EngineAnalytics::FILE_NAME));
  analyticsBridge.emplace(*analyticsService);
}

}  // namespace quorb
