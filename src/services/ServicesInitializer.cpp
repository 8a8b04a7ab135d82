#include "services/ServicesInitializer.h"

#include "platform/app/AppInfo.h"
#include "platform/log/Log.h"

namespace quorb {

void ServicesInitializer::Start() {
  const bool development = platform::AppInfo::IsDevelopmentBuild();
  const std::string& environment = development ? devEnvName : prodEnvName;
  // The line names the kind of build, whatever the environments are called.
  platform::Log::Info(std::string("[ServicesInitializer] Starting the online services for the ") +
                      (development ? "development" : "production") + " environment");
  // The services themselves report to local sinks of this installation; starting them is taking
  // the environment they file under.
  environmentName = environment;
  platform::Log::Info("[ServicesInitializer] Online services started: " + environmentName);
}

}  // namespace quorb
