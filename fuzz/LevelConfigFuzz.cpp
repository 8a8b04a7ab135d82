// A level record from any bytes: refused with one line naming the file, or accepted with every
// value inside its documented bounds and a plain template name.
#include "FuzzSupport.h"
#include "levels/LevelConfig.h"
#include "platform/app/Assets.h"

using namespace quorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::optional<nlohmann::json> json = fuzz::Json(data, size);
  if (!json) return 0;
  std::string error;
  // The id and path are fixed, so only the JSON varies between runs. The prefix tested on refusal
  // must stay equal to this path plus a colon and a space; an empty error fails that test too.
  const std::optional<LevelConfig> level = LevelConfig::FromJson(*json, "7", "levels/NewOrder/7.json", &error);
  if (!level) {
    QUORB_FUZZ_CHECK(fuzz::OneLine(error, "levels/NewOrder/7.json: "));
    return 0;
  }
  QUORB_FUZZ_CHECK(level->ballCount >= 1 && level->ballCount <= LevelConfig::MAX_BALL_COUNT);
  QUORB_FUZZ_CHECK(level->colors >= LevelConfig::MIN_COLORS && level->colors <= LevelConfig::MAX_COLORS);
  // Zero passes by itself, whatever the limits are; any other value must lie between them, ends
  // included. The stars multiplier below follows the same rule.
  QUORB_FUZZ_CHECK(level->speedOverride == 0 || (level->speedOverride >= LevelConfig::MIN_SPEED_OVERRIDE &&
                                                 level->speedOverride <= LevelConfig::MAX_SPEED_OVERRIDE));
  QUORB_FUZZ_CHECK(level->starsScoreMultiplierOverride == 0 ||
                   (level->starsScoreMultiplierOverride >= LevelConfig::MIN_STARS_OVERRIDE &&
                    level->starsScoreMultiplierOverride <= LevelConfig::MAX_STARS_OVERRIDE));
  QUORB_FUZZ_CHECK(platform::Assets::IsPlainName(level->levelTemplate));
  // Obstacle may be empty and then skips the name test; levelTemplate has no such way out.
  QUORB_FUZZ_CHECK(level->Obstacle.empty() || platform::Assets::IsPlainName(level->Obstacle));
  return 0;
}
