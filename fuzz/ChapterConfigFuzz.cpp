// The chapter record's checks on arbitrary text: they must never crash, a refusal always says why
// (naming the file), and whatever they accept is in range and names nothing outside its folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/ChapterConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json record =
      nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
  if (record.is_discarded()) return 0;
  std::string error;
  const std::optional<quorb::ChapterConfig> c = quorb::ChapterConfig::FromJson(record, "chapters/f.json", &error);
  if (!c) {
    if (error.rfind("chapters/f.json: ", 0) != 0) std::abort();
    return 0;
  }
  if (c->minLevelNumber < 0 || c->maxLevelNumber < c->minLevelNumber ||
      c->maxLevelNumber > quorb::ChapterConfig::MAX_LEVEL_NUMBER)
    std::abort();
  for (const std::string* name : {&c->levelBackground, &c->menuBackground, &c->music})
    if (name->find('/') != std::string::npos || name->find("..") != std::string::npos) std::abort();
  return 0;
}
