#pragma once
// How a removal of balls is reported. Every removal of the game goes through one step; these
// say what kind it is, so that its callers name it instead of passing three bare bools.
#include <cstdint>

namespace quorb {

enum class RemovalFlags : std::uint8_t {
  None = 0,            // a match of the chain's own reaction: effects, score and the reaction's combo
  Silent = 1 << 0,     // no effect, event, score or explosion sound (the track end, the reset)
  FinalBall = 1 << 1,  // the removal of a track's final ball, reported as such
  External = 1 << 2,   // made by a bonus or a special ball: reported with combo 1
};

constexpr RemovalFlags operator|(RemovalFlags a, RemovalFlags b) {
  return static_cast<RemovalFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr RemovalFlags operator&(RemovalFlags a, RemovalFlags b) {
  return static_cast<RemovalFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

constexpr bool Has(RemovalFlags flags, RemovalFlags flag) { return (flags & flag) != RemovalFlags::None; }

}  // namespace quorb
