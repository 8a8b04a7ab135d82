#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace quorb {

// Starts the online services for the environment this build belongs to: the development one in
// development builds, the production one otherwise. Nothing waits for them.
class ServicesInitializer : public platform::Component {
 public:
  std::string prodEnvName = "production";
  std::string devEnvName = "development";

  void Start() override;

  // The environment the services were started for; empty before.
  static const std::string& EnvironmentName() { return environmentName; }

 private:
  static inline std::string environmentName;
};

}  // namespace quorb
