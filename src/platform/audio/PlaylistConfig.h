#pragma once
// One named music playlist as the content describes it.
#include <string>
#include <vector>

namespace quorb::platform {

struct PlaylistConfig {
  std::string name;
  std::vector<std::string> songs;  // files relative to the playlists file's folder, in play order
  float volume = 1;                // 0…1
  float pitch = 1;                 // the playlist's pitch until the game changes it
  bool loop = true;                // after the last song, start again
  bool shuffle = false;            // each next song is drawn at random (never the same twice)
  float fadeIn = 0;                // seconds of real time to reach full volume when started
  float crossfade = 0;             // seconds over which one song hands over to the next
};

}  // namespace quorb::platform
