// Sound groups and playlists from any bytes: bad entries are skipped, what is kept has files
// that stay inside their folder and values within their ranges.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/audio/AudioConfig.h"

using namespace quorb;
using platform::AudioConfig;

namespace {

// An empty list fails as well as one that is too long, so an entry left without a single file has
// to be dropped whole, not kept.
bool Files(const std::vector<std::string>& files) {
  if (files.empty() || files.size() > AudioConfig::MAX_FILES_PER_ENTRY) return false;
  for (const std::string& f : files)
    if (!AudioConfig::IsSafeRelativePath(f)) return false;
  return true;
}

// Both ends count: 0 and 1 pass. NaN and the infinities fail.
bool Unit(float v) { return std::isfinite(v) && v >= 0 && v <= 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::optional<nlohmann::json> json = fuzz::Json(data, size);
  if (!json) return 0;
  // The same parsed document goes to both parsers, so one input exercises groups here and
  // playlists below, whichever shape it has.
  const auto groups = AudioConfig::ParseGroups(*json, AudioConfig::GROUPS_FILE);
  QUORB_FUZZ_CHECK(groups.size() <= AudioConfig::MAX_ENTRIES);
  for (const auto& g : groups) {
    QUORB_FUZZ_CHECK(Files(g.variations) && Unit(g.volume));
    // The three comparisons chain: MIN_PITCH <= pitchMin <= pitchMax <= MAX_PITCH. Both ends are
    // therefore in range although each is compared with one limit only, and a NaN in either fails.
    QUORB_FUZZ_CHECK(g.pitchMin >= AudioConfig::MIN_PITCH && g.pitchMax <= AudioConfig::MAX_PITCH &&
                     g.pitchMin <= g.pitchMax);
    QUORB_FUZZ_CHECK(g.maxVoices >= 0 && g.maxVoices <= 1000);
  }
  const auto playlists = AudioConfig::ParsePlaylists(*json, AudioConfig::PLAYLISTS_FILE);
  QUORB_FUZZ_CHECK(playlists.size() <= AudioConfig::MAX_ENTRIES);
  for (const auto& p : playlists) {
    QUORB_FUZZ_CHECK(Files(p.songs) && Unit(p.volume));
    QUORB_FUZZ_CHECK(p.pitch >= AudioConfig::MIN_PITCH && p.pitch <= AudioConfig::MAX_PITCH);
    QUORB_FUZZ_CHECK(p.fadeIn >= 0 && p.fadeIn <= 600 && p.crossfade >= 0 && p.crossfade <= 600);
  }
  return 0;
}
