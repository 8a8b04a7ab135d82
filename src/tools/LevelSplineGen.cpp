/*
 * Computes track points, on a circle of changing radius or along a repeated outline, and writes
 * them into a TrackSpline. Spiral and FromPattern only read parameters and return new points; the
 * Generate methods run them on the component's own parameters and pass the result to
 * SetSplinePoints. OnValidate picks the generator from autoGenType. UpdateSplineDeps is a separate
 * step for rebuilding the spline together with its users.
 */
#include "tools/LevelSplineGen.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/log/Format.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplineUser.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kTailDepth = 2.0f;  // world units: the last point runs this much deeper

// Outlines span -0.5 to 0.5, so spiralRadius acts as a full width here: 10 gives x from -5 to 5,
// where Spiral would reach 10 either side.
constexpr std::array<Vec2, 10> kSquare{{{-0.45f, -0.5f}, {0, -0.5f}, {0.45f, -0.5f}, {0.5f, -0.45f}, {0.5f, 0.45f},
                                        {0.45f, 0.5f}, {0, 0.5f}, {-0.45f, 0.5f}, {-0.5f, 0.45f}, {-0.5f, -0.45f}}};
constexpr std::array<Vec2, 6> kTriangle{
    {{-0.05f, -0.5f}, {0.05f, -0.5f}, {0.5f, 0.45f}, {0.45f, 0.5f}, {-0.45f, 0.5f}, {-0.5f, 0.45f}}};

void AddTail(std::vector<Vec3>& points) {
  // The tail comes on top of `steps`, so 24 steps give 25 points; an empty list stays empty.
  if (!points.empty()) points.push_back(points.back() + Vec3{0, 0, kTailDepth});
}

}  // namespace

std::span<const Vec2> LevelSplineGen::SquarePattern() { return kSquare; }
std::span<const Vec2> LevelSplineGen::TrianglePattern() { return kTriangle; }

std::vector<Vec3> LevelSplineGen::Spiral(const LevelSplineGenParameters& p) {
  std::vector<Vec3> points;
  float r = static_cast<float>(p.spiralRadius);
  float z = p.zOffset;
  for (int i = p.iOffset; i < p.iOffset + p.steps; ++i) {
    // With the defaults, i = 0 gives (10, 0, 20) and i = 1, a quarter turn on, gives (0, 9.5,
    // 19.5). Radius and depth start afresh whatever iOffset is, so iOffset changes only the
    // starting angle.
    float a = static_cast<float>(i) * platform::Mathf::PI / 2;
    if (p.inverseAngle) a = -a;
    points.push_back({p.xOffset + std::cos(a) * r * p.xScale, p.yOffset + std::sin(a) * r * p.yScale, z});
    r += p.radiusDelta;
    z += p.zDelta;
  }
  AddTail(points);
  return points;
}

std::vector<Vec3> LevelSplineGen::FromPattern(const LevelSplineGenParameters& p, std::span<const Vec2> pattern) {
  std::vector<Vec3> points;
  if (pattern.empty()) return points;
  float rx = static_cast<float>(p.spiralRadius), ry = rx;
  float z = p.zOffset;
  const int n = static_cast<int>(pattern.size());
  for (int i = p.iOffset; i < p.iOffset + p.steps; ++i) {
    // The second modulo keeps the index valid for a negative iOffset: with n = 10, i = -1 gives
    // (-1 + 10) % 10 = 9.
    const Vec2 v = pattern[static_cast<size_t>(((i % n) + n) % n)];
    points.push_back({p.xOffset + rx * v.x * p.xScale, p.yOffset + ry * v.y * p.yScale, z});
    z += p.zDelta;
    // The two radii change in turn, x after even steps and y after odd ones: from 10 and 10 to 9.5
    // and 10, then to 9.5 and 9.5.
    if (i % 2 == 0)
      rx += p.radiusDelta;
    else
      ry += p.radiusDelta;
  }
  AddTail(points);
  return points;
}

platform::TrackSpline* LevelSplineGen::targetSpline() const {
  if (platform::TrackSpline* t = _targetSpline.Get()) return t;
  return gameObject()->GetComponent<platform::TrackSpline>();
}

void LevelSplineGen::GenerateSpiral() { SetSplinePoints(Spiral(*this)); }

void LevelSplineGen::GenerateFromPattern(std::span<const Vec2> pattern) { SetSplinePoints(FromPattern(*this, pattern)); }

void LevelSplineGen::SetSplinePoints(std::span<const Vec3> points) {
  platform::TrackSpline* spline = targetSpline();
  if (!spline) return;
  spline->SetPoints(points);
  PrintSplineLength();
}

void LevelSplineGen::OnValidate() {
  switch (autoGenType) {
    case GenType::None: return;
    case GenType::Spiral: GenerateSpiral(); return;
    case GenType::Cube: GenerateSpiralCube(); return;
  }
  // Each named value returns above, so only a number outside the enum gets here.
  throw std::out_of_range("LevelSplineGen: autoGenType out of range");
}

void LevelSplineGen::UpdateSplineDeps() {
  platform::TrackSpline* spline = targetSpline();
  if (!spline) return;
  // The spline goes first, so that its users rebuild against the new state.
  spline->Rebuild();
  std::vector<platform::SplineUser*> users;
  spline->gameObject()->GetComponentsInChildren(users, true);
  for (platform::SplineUser* user : users) user->Rebuild();
}

void LevelSplineGen::PrintSplineLength() {
  if (platform::TrackSpline* spline = targetSpline())
    platform::Log::Info(platform::Format("Spline len: {0}", spline->CalculateLength(0, 1)));
}

}  // namespace quorb
