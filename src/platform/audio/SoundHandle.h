#pragma once
// One play of a sound group (or the song a playlist is playing), as AudioHub hands it out.
// A weak reference: once that play has ended or been stopped the handle reads as not playing,
// even after its voice was reused for another sound.
#include <cstdint>

namespace quorb::platform {

struct SoundHandle {
  std::uint32_t voice = 0;  // voice index + 1; 0 = nothing was played
  std::uint32_t generation = 0;

  // True when a play was started (it may have ended since: ask AudioHub::IsPlaying).
  explicit operator bool() const { return voice != 0; }
  friend bool operator==(const SoundHandle&, const SoundHandle&) = default;
};

}  // namespace quorb::platform
