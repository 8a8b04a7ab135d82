#pragma once
// Tracks shared by the spline tests.
#include <cmath>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TrackSpline.h"

namespace quorb::platform::testing {

// The level generator's default spiral: 24 points a quarter turn apart, radius 10 shrinking
// by 0.5 per point, depth 20 shrinking by 0.5 per point, then one point 2 deeper than the last.
inline std::vector<Vec3> DefaultSpiral() {
  std::vector<Vec3> points;
  double r = 10, z = 20;
  for (int i = 0; i < 24; ++i) {
    const double a = i * 3.14159265358979323846 / 2;
    points.push_back({static_cast<float>(std::cos(a) * r), static_cast<float>(std::sin(a) * r), static_cast<float>(z)});
    r -= 0.5;
    z -= 0.5;
  }
  points.push_back(points.back() + Vec3{0, 0, 2});
  return points;
}

// A straight track along +x from the origin, `length` long, through evenly spaced points.
inline std::vector<Vec3> StraightX(float length, int pointCount = 3) {
  std::vector<Vec3> points;
  for (int i = 0; i < pointCount; ++i) points.push_back({length * i / (pointCount - 1), 0, 0});
  return points;
}

inline float Dist(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }

// A new top-level object carrying a track through `points`.
inline TrackSpline* MakeTrack(const std::vector<Vec3>& points) {
  TrackSpline* t = GameObject::Create("track")->AddComponent<TrackSpline>();
  t->SetPoints(points);
  return t;
}

// A new top-level object carrying a spline user of type T bound to `track`.
template <typename T>
T* MakeUser(TrackSpline* track, const char* name = "user") {
  T* user = GameObject::Create(name)->AddComponent<T>();
  user->SetTrack(track);
  return user;
}

}  // namespace quorb::platform::testing
