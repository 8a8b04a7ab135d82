#pragma once
// One named sound group as the content describes it.
#include <string>
#include <vector>

namespace quorb::platform {

struct SoundGroupConfig {
  std::string name;
  // Sound files relative to the groups file's folder; one is picked for each play.
  std::vector<std::string> variations;
  float volume = 1;  // 0…1, the group's volume until the game sets another
  // Each play draws its pitch from this range and multiplies it by the caller's pitch.
  float pitchMin = 1;
  float pitchMax = 1;
  // Most instances of the group playing at once; a further play replaces the oldest. 0 = only
  // the hub's voice pool limits it.
  int maxVoices = 0;
  bool loop = false;
};

}  // namespace quorb::platform
