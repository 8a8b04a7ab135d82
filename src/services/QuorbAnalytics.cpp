/*
 * Hands the app version to the analytics service once at start; without a current service nothing
 * happens.
 */
#include "services/QuorbAnalytics.h"

#include "platform/app/AppInfo.h"
#include "platform/services/AnalyticsService.h"

namespace quorb {

void QuorbAnalytics::Start() {
  if (platform::AnalyticsService* service = platform::AnalyticsService::Current())
    service->SetBuildVersion(platform::AppInfo::Version());
}

}  // namespace quorb
