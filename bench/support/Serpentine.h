#pragma once
// Tracks shaped like the NewOrder levels' serpentines, as long as a benchmark needs: rows
// 11 units wide and 2.5 apart joined at their corners (the curve rounds every corner into a
// half turn), entered from the left.
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vec3.h"

namespace quorb::bench {

constexpr float kSerpentineRowWidth = 11.0f;   // world units, as the level templates draw them
constexpr float kSerpentineRowSpacing = 2.5f;  // world units
// A row and its turn measure about this much along the curve (checked: the rows give at least
// what they promise).
constexpr float kSerpentineLengthPerRow = 13.0f;

// Control points of a serpentine at least `length` world units long, in the plane z = `z`.
inline std::vector<platform::Vec3> Serpentine(float length, float z = 0) {
  const int rows = static_cast<int>(std::ceil(length / kSerpentineLengthPerRow)) + 1;
  const float half = kSerpentineRowWidth / 2;
  std::vector<platform::Vec3> points{{-half - 2.5f, 0, z}};
  for (int r = 0; r < rows; ++r) {
    const float y = -kSerpentineRowSpacing * static_cast<float>(r);
    const float from = r % 2 ? half : -half;
    points.push_back({from, y, z});
    points.push_back({-from, y, z});
  }
  return points;
}

// `count` serpentines of at least `length` units as the "tracks" of a level template, each in
// its own plane so they never cross.
inline nlohmann::json SerpentineTracks(int count, float length) {
  nlohmann::json tracks = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json points = nlohmann::json::array();
    for (const platform::Vec3& p : Serpentine(length, 3.0f * static_cast<float>(i))) points.push_back({p.x, p.y, p.z});
    tracks.push_back({{"points", points}});
  }
  return tracks;
}

}  // namespace quorb::bench
