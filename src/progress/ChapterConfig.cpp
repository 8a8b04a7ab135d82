/*
 * Turns one parsed chapter record into a checked ChapterConfig, or into nothing and an error text.
 * FromJson hands each field to a ContentReader, which carries the failure state through the whole
 * check, and only once that is done looks at the result. The rules that need a finished value,
 * such as plain names and the order of the level range, run after the reads and stay quiet once
 * something has failed.
 */
#include "progress/ChapterConfig.h"

#include <algorithm>

#include "levels/ContentReader.h"

namespace quorb {
namespace {

// A file or playlist name: letters, digits, '_', '-' and '.', no path and no "..".
bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > ChapterConfig::MAX_NAME_LENGTH || name.find("..") != std::string_view::npos)
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

void CheckName(ContentReader& in, std::string_view field, const std::string& value, bool picture) {
  // Empty passes here, so a chapter may omit its menu picture; empty music is refused separately
  // in FromJson.
  if (!in.ok() || value.empty()) return;
  if (!PlainName(value)) {
    in.Fail(field, "'" + value + "' must be a plain name (letters, digits, _ - .), at most 64 characters");
    return;
  }
  // The length test comes first because size() - 4 would wrap around for a shorter name. The
  // comparison is case-sensitive: "a.png" passes, "a.PNG" is refused.
  if (picture && (value.size() < 4 || value.substr(value.size() - 4) != ".png"))
    in.Fail(field, "'" + value + "' must be a PNG file name");
}

}  // namespace

std::optional<ChapterConfig> ChapterConfig::FromJson(const nlohmann::json& record, std::string_view file,
                                                     std::string* error) {
  ContentReader in{std::string(file)};
  ChapterConfig c;
  if (in.RequireObject(record, "")) {
    in.RejectUnknown(record, "",
                     {"number", "title", "menuBackground", "levelBackground", "minLevelNumber", "maxLevelNumber",
                      "music"});
    in.Int(record, "", "number", &c.number, true);
    in.String(record, "", "title", &c.title);
    in.String(record, "", "menuBackground", &c.menuBackground);
    in.String(record, "", "levelBackground", &c.levelBackground, true);
    in.Int(record, "", "minLevelNumber", &c.minLevelNumber, true, 0, MAX_LEVEL_NUMBER);
    in.Int(record, "", "maxLevelNumber", &c.maxLevelNumber, true, 0, MAX_LEVEL_NUMBER);
    in.String(record, "", "music", &c.music, true);
    CheckName(in, "menuBackground", c.menuBackground, true);
    CheckName(in, "levelBackground", c.levelBackground, true);
    CheckName(in, "music", c.music, false);
    if (in.ok() && c.music.empty()) in.Fail("music", "must name a playlist");
    // Equal bounds are allowed: 3 to 3 is a chapter of one level.
    if (in.ok() && c.maxLevelNumber < c.minLevelNumber)
      in.Fail("maxLevelNumber", std::to_string(c.maxLevelNumber) + " is below minLevelNumber " +
                                    std::to_string(c.minLevelNumber));
  }
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return c;
}

std::string ChapterConfig::LevelBackgroundPath() const {
  return levelBackground.empty() ? std::string() : std::string(BACKGROUNDS_FOLDER) + "/" + levelBackground;
}

}  // namespace quorb
