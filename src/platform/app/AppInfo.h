#pragma once
// Facts about this build and this installation.
#include <string>

namespace quorb::platform {

class AppInfo {
 public:
  static constexpr const char* DEVICE_ID_FILE_NAME = "device_id";

  // The version of this build, as dotted numbers ("0.1.0").
  static const std::string& Version();
  // True in development (Debug) builds.
  static bool IsDevelopmentBuild();
  // An identifier of this installation: 32 lowercase hex digits (128 random bits), made the
  // first time it is asked for and kept in the file "device_id" of the data folder. A damaged
  // file is replaced by a new identifier, with a warning. Before the data folder is chosen, or
  // when the file cannot be written, the identifier lasts only as long as the process.
  // Frame thread only.
  static std::string DeviceId();
};

}  // namespace quorb::platform
