#include "app/ServicesSetup.h"

#include "platform/scene/GameObject.h"
#include "services/EngineAnalyticsBridge.h"
#include "services/FirstLaunchAnalytics.h"
#include "services/NotificationsManager.h"
#include "services/QuorbAnalytics.h"
#include "services/ServicesSettings.h"
#include "ui/ServicesScreensSetup.h"

namespace quorb {

void ServicesSetup::Build(platform::Scene& scene) {
  const ServicesSettings settings = ServicesSettings::Load();
  platform::GameObject* analytics = platform::GameObject::Create("Analytics", &scene);
  analytics->AddComponent<EngineAnalyticsBridge>();
  analytics->AddComponent<QuorbAnalytics>();
  if (sendsRequests) analytics->AddComponent<FirstLaunchAnalytics>()->host = settings.installTrackingHost;
  // A won level's reports ("level_complete" and the leaderboards) come from the level-complete
  // popup as its count starts.
  platform::GameObject::Create("NotificationsManager", &scene)->AddComponent<NotificationsManager>();
  ServicesScreensSetup::Build(scene, settings.storePage);
}

}  // namespace quorb
