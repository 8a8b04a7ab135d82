#pragma once
// One parsed JSON file of the assets folder.
#include <nlohmann/json.hpp>
#include <string>

namespace quorb::platform {

struct JsonAsset {
  std::string name;  // file name without ".json"
  std::string path;  // full path, for messages
  nlohmann::json json;
};

}  // namespace quorb::platform
