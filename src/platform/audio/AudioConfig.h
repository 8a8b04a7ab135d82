#pragma once
// The hub's content: sound groups in sounds/groups.json and playlists in music/playlists.json
// under the assets folder.
//
//   sounds/groups.json:   {"groups": {"vfx_bubble_pop": {"variations": ["pop_1.wav", "pop_2.wav"],
//                          "volume": 0.8, "pitch": [0.95, 1.05], "maxVoices": 4, "loop": false}}}
//   music/playlists.json: {"playlists": {"music_chapter_1": {"songs": ["a.ogg", "b.ogg"],
//                          "volume": 1, "pitch": 1, "loop": true, "shuffle": false,
//                          "fadeIn": 1.5, "crossfade": 2}}}
//
// Only "variations" / "songs" are required; "pitch" may also be one number. File names are plain
// relative paths inside their folder. An entry with a bad field is skipped with one warning that
// names the file, the entry and the field; the rest still load.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/PlaylistConfig.h"
#include "platform/audio/SoundGroupConfig.h"

namespace quorb::platform {

class AudioConfig {
 public:
  static constexpr const char* GROUPS_FILE = "sounds/groups.json";
  static constexpr const char* PLAYLISTS_FILE = "music/playlists.json";
  // Pitch is kept within this range everywhere (OpenAL refuses a pitch of 0 or less).
  static constexpr float MIN_PITCH = 0.01f;
  static constexpr float MAX_PITCH = 4.0f;
  // Either file lists a few dozen entries; the bounds below are far beyond.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;
  static constexpr std::size_t MAX_ENTRIES = 1000;          // groups, or playlists
  static constexpr std::size_t MAX_FILES_PER_ENTRY = 64;    // variations of a group, songs of a playlist

  // `file` only names the source in warnings.
  static std::vector<SoundGroupConfig> ParseGroups(const nlohmann::json& doc, const std::string& file);
  static std::vector<PlaylistConfig> ParsePlaylists(const nlohmann::json& doc, const std::string& file);

  // Reads and parses a JSON file; on failure nothing, with one line in `error`.
  static bool ReadJson(const std::string& path, nlohmann::json& doc, std::string* error);

  // True for a relative path that stays inside its folder ("a.wav", "sub/b.ogg").
  static bool IsSafeRelativePath(const std::string& name);
};

}  // namespace quorb::platform
