#pragma once
// The places of a curve in float at equal steps of length, so that placing a thing on it is an
// interpolation between two entries instead of a walk through the arc-length table, a Newton
// step and a cubic. Built once per shape of the curve.
//
// Where the curve bends gently enough, a rotation is the entry nearest to the place, one per
// position step, kept beside its position (a place then reads one or two cache lines of the
// table): nothing is blended or normalised for it. Where it turns too fast for that, the
// rotation is blended from a table of its own with longer steps (a chord strays from a bend
// much faster than a blend of two rotations strays from the turn between them).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/spline/SplineCurve.h"

namespace quorb::platform {

class PlacementTable {
 public:
  // How far an interpolated place may stray from the curve's own, checked between every two
  // entries when the table is built (positions half-way, where a chord strays most). Places
  // more than a thousand units from the origin are held to the float steps of their
  // coordinates too, as the curve's own are.
  static constexpr float kPositionTolerance = 1e-4f;  // units of the curve's measure (world units)
  static constexpr float kRotationToleranceDegrees = 2.0f;
  // The curve's sharpest bend, which sizes the position steps, is looked for at this many
  // points per span of the curve.
  static constexpr int kBendProbesPerSegment = 64;
  // A curve that would need more entries than this (very long and very tight) gets no table:
  // its places are then evaluated one by one.
  static constexpr std::int64_t kMaxEntries = std::int64_t{1} << 22;

  // Measures the curve and fills the tables (reusing their storage). After it, usable() says
  // whether the tolerances could be met within kMaxEntries.
  void Build(const SplineCurve& curve);
  void Clear();

  bool usable() const { return entryCount > 0; }
  // The rotations stand at the positions' steps and the nearest is taken (see above); false
  // where the curve turns too fast for that and two are blended.
  bool nearestRotations() const { return nearest; }
  double length() const { return curveLength; }
  int positionCount() const { return static_cast<int>(entryCount); }
  int rotationCount() const { return static_cast<int>(nearest ? entryCount : rotations.size() - 1); }
  // The largest misses found by the check, for tests and the log.
  float worstPositionError() const { return worstPosition; }
  float worstRotationErrorDegrees() const { return worstRotation; }

  // The table's storage and steps in hand, for a pass that reads many places: nothing of it is
  // looked up again for each place. Valid until the table is built again or goes.
  // A position of the table. Positions stand 16 bytes apart so that the two around a place are
  // read and blended as four lanes at once (the fourth is not used).
  struct Entry {
    Vec3 position;
    float unused = 0;
  };
  // A position with the rotation at it, where the nearest rotation is taken: the two entries
  // around a place cover the rotation it takes as well.
  struct alignas(32) RotatedEntry {
    Entry place;
    Quat rotation;
  };

  struct Reader {
    const Entry* positions = nullptr;  // blended rotations: positions and rotations apart
    const Quat* rotations = nullptr;
    const RotatedEntry* rotatedPositions = nullptr;  // nearest rotations: side by side
    double stepsPerUnit = 0;
    double lastInterval = 0;  // the last entry, as a number of position steps
    int rotationShift = 0;
    std::size_t rotationMask = 0;
    float rotationStepShare = 1;

    // The place `distance` along the curve (clamped to it), in the curve's local space:
    // position, and rotation forward along the tangent with the curve's up.
    // `Nearest` says which kind of rotations the table holds (nearestRotations()).
    template <bool Nearest>
    [[gnu::always_inline]] void At(double distance, Vec3& position, Quat& rotation) const {
      std::size_t i;
      float f;
      Locate(distance, i, f);
      const Lanes p = Blend<Nearest>(i, f);
      position = {p[0], p[1], p[2]};
      rotation = Turn<Nearest>(i, f);
    }
    // The same moved by `offset`, added lane by lane as the position is blended.
    template <bool Nearest>
    [[gnu::always_inline]] void At(double distance, const Entry& offset, Vec3& position, Quat& rotation) const {
      std::size_t i;
      float f;
      Locate(distance, i, f);
      Lanes by;
      std::memcpy(&by, &offset, sizeof by);
      const Lanes p = Blend<Nearest>(i, f) + by;
      position = {p[0], p[1], p[2]};
      rotation = Turn<Nearest>(i, f);
    }

   private:
    // Four floats as one value, for the compiler's vector operations (GCC and Clang).
    using Lanes = float __attribute__((vector_size(16)));

    // The position step the place falls in and how far along it. Clamped without a branch: a
    // place at or past the end is the last entry blended with the copy of it that follows.
    [[gnu::always_inline]] void Locate(double distance, std::size_t& i, float& f) const {
      double x = distance * stepsPerUnit;
      x = x > 0 ? x : 0;  // NaN too
      x = x < lastInterval ? x : lastInterval;
      // At most lastInterval, which is far below 2^63: the signed conversion is exact and the
      // cheaper one.
      const std::int64_t whole = static_cast<std::int64_t>(x);
      i = static_cast<std::size_t>(whole);
      f = static_cast<float>(x - static_cast<double>(whole));
    }
    template <bool Nearest>
    [[gnu::always_inline]] Lanes Blend(std::size_t i, float f) const {
      const Entry* from = Nearest ? &rotatedPositions[i].place : &positions[i];
      const Entry* to = Nearest ? &rotatedPositions[i + 1].place : &positions[i + 1];
      Lanes a, b;
      std::memcpy(&a, from, sizeof a);
      std::memcpy(&b, to, sizeof b);
      return a + (b - a) * f;
    }
    template <bool Nearest>
    [[gnu::always_inline]] Quat Turn(std::size_t i, float f) const {
      if constexpr (Nearest) {
        return rotatedPositions[f < 0.5f ? i : i + 1].rotation;
      } else {
        // A rotation step is a whole number of position steps.
        const std::size_t j = i >> rotationShift;
        const float g = (static_cast<float>(static_cast<std::int64_t>(i & rotationMask)) + f) * rotationStepShare;
        const Quat& p = rotations[j];
        const Quat& q = rotations[j + 1];
        const Quat blend{p.x + (q.x - p.x) * g, p.y + (q.y - p.y) * g, p.z + (q.z - p.z) * g,
                         p.w + (q.w - p.w) * g};
        // Neighbouring entries turn by a few degrees at most, so the blend is within a hair of
        // unit length: one Newton step on 1/|q| makes it unit without a root.
        const float c = 1.5f - 0.5f * Quat::Dot(blend, blend);
        return {blend.x * c, blend.y * c, blend.z * c, blend.w * c};
      }
    }
  };
  // Only on a usable table.
  Reader reader() const {
    return {positions.data(), rotations.data(), rotatedPositions.data(), stepsPerUnit,
            lastInterval,     rotationShift,    rotationMask,            rotationStepShare};
  }
  // The place `distance` along the curve, as Reader::At. Only on a usable table.
  void At(double distance, Vec3& position, Quat& rotation) const {
    if (nearest)
      reader().At<true>(distance, position, rotation);
    else
      reader().At<false>(distance, position, rotation);
  }

 private:
  // Fill a table from the curve's frames at every half position step and check it against the
  // frames between; false if the check fails.
  bool FillPositions(std::span<const SplineCurve::Frame> frames);
  // Rotations at every 2^shift-th position step; `middles` are the rotations half-way along
  // each position step.
  bool FillRotations(std::span<const SplineCurve::Frame> frames, std::span<const Quat> middles, int shift);
  // Rotations at every position step, the nearest taken; false if it strays too far. If not,
  // the positions move in beside them.
  bool FillNearestRotations(std::span<const SplineCurve::Frame> frames);

  // Each table below ends with a copy of its last entry, which a place at the end blends with.
  std::size_t entryCount = 0;  // positions, without that copy
  std::vector<Entry> positions;
  std::vector<Quat> rotations;
  std::vector<RotatedEntry> rotatedPositions;
  double curveLength = 0;
  double stepsPerUnit = 0;   // position steps
  double lastInterval = 0;   // position steps in the table
  int rotationShift = 0;
  size_t rotationMask = 0;
  float rotationStepShare = 1;  // of a rotation step, per position step
  float worstPosition = 0;
  float worstRotation = 0;
  bool nearest = false;
};

}  // namespace quorb::platform
