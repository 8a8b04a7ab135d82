/*
 * Finds a level's file from its mode and number, parses it and checks it into a LevelConfig.
 * Load() settles the path and reports a missing level, then hands the JSON to FromJson(), which
 * runs the fields through one ContentReader and tests for failure once at the end. ModeName()
 * supplies the folder name and also drives ParseModeName(), so the two agree.
 */
#include "levels/LevelConfig.h"

#include <filesystem>
#include <system_error>

#include "levels/ContentReader.h"
#include "platform/app/Assets.h"

namespace quorb {

std::string_view LevelConfig::ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::NewOrder: return "NewOrder";
    case GameMode::Classic: return "Classic";
  }
  return "Unknown";
}

std::optional<GameMode> LevelConfig::ParseModeName(std::string_view name) {
  for (GameMode m : GAME_MODES)
    if (ModeName(m) == name) return m;
  return std::nullopt;
}

std::string LevelConfig::RelativePath(GameMode mode, int number) {
  return "levels/" + std::string(ModeName(mode)) + "/" + std::to_string(number) + ".json";
}

namespace {

// 0 (no override) or a factor from `min` to `max`: a factor just above 0 would stand the chains
// still or make every score worth all the stars.
void ReadOverride(ContentReader& in, const nlohmann::json& record, std::string_view key, float* out, float min,
                  float max) {
  // Float() can check only one unbroken range, so it admits 0 to `max` and the gap above 0 is
  // refused afterwards. A speedOverride of 0.02 passes 0…10 here, then fails because it lies
  // between 0 and 0.05.
  in.Float(record, "", key, out, false, 0.0f, max);
  if (in.ok() && *out > 0 && *out < min)
    in.Fail(key, ContentReader::Number(*out) + " is neither 0 (no override) nor within " + ContentReader::Number(min) +
                     "…" + ContentReader::Number(max));
}

}  // namespace

std::optional<LevelConfig> LevelConfig::FromJson(const nlohmann::json& record, std::string_view assetName,
                                                 std::string_view file, std::string* error) {
  ContentReader in{std::string(file)};
  LevelConfig config;
  config.name = std::string(assetName);
  if (in.RequireObject(record, "")) {
    in.RejectUnknown(record, "",
                     {"genMode", "ballCount", "colors", "starsScoreMultiplierOverride", "speedOverride",
                      "levelTemplate", "Obstacle"});
    if (auto it = record.find("genMode"); in.ok() && it != record.end()) {
      std::optional<GameManagerMode> mode;
      if (it->is_string()) mode = ParseGameManagerMode(it->get<std::string>());
      if (it->is_number_integer()) {
        const long long v = it->get<long long>();
        // Checked before the cast, because the enum would take any 32-bit number without
        // complaint. A whole number written as 1.0 is not an integer to the parser and is refused
        // below.
        if (v >= 0 && v <= 2) mode = static_cast<GameManagerMode>(v);
      }
      if (mode)
        config.genMode = *mode;
      else
        in.Fail("genMode", "must be Random, Sequence or Pattern (0, 1 or 2)");
    }
    in.Int(record, "", "ballCount", &config.ballCount, false, 1, MAX_BALL_COUNT);
    in.Int(record, "", "colors", &config.colors, false, MIN_COLORS, MAX_COLORS);
    ReadOverride(in, record, "starsScoreMultiplierOverride", &config.starsScoreMultiplierOverride, MIN_STARS_OVERRIDE,
                 MAX_STARS_OVERRIDE);
    ReadOverride(in, record, "speedOverride", &config.speedOverride, MIN_SPEED_OVERRIDE, MAX_SPEED_OVERRIDE);
    in.Name(record, "", "levelTemplate", &config.levelTemplate, true);
    in.Name(record, "", "Obstacle", &config.Obstacle);
  }
  if (!in.ok()) {
    if (error) *error = in.error();
    // No partly filled config gets out, even though some fields may have been read.
    return std::nullopt;
  }
  return config;
}

std::optional<LevelConfig> LevelConfig::Load(GameMode mode, int number, std::string* error) {
  const std::string path = RelativePath(mode, number);
  std::error_code ec;
  // symlink_status() does not follow links, so a link with a missing target counts as present and
  // its error comes from LoadJson(). The check is skipped while the assets path is empty.
  if (!platform::Assets::Path().empty() &&
      !std::filesystem::exists(std::filesystem::symlink_status(platform::Assets::File(path), ec))) {
    if (error) *error = path + ": there is no level " + std::to_string(number) + " of " + std::string(ModeName(mode));
    return std::nullopt;
  }
  std::string why;
  std::optional<nlohmann::json> record = platform::Assets::LoadJson(path, &why);
  if (!record) {
    if (error) *error = why;
    return std::nullopt;
  }
  return FromJson(*record, std::to_string(number), path, error);
}

}  // namespace quorb
