#pragma once
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectId.h"
#include "platform/spline/PlacementTable.h"

namespace quorb::platform {

class TrackSpline;

// Places many things along one track in one pass: the track's world pose and its placement
// table are looked up once, when the placer is taken (TrackSpline::Placer), and each place is
// then a reading of the table (within PlacementTable's tolerances of EvaluateAtDistance) moved
// by that pose. A track whose object is scaled, or too long and tight for a table, is placed
// exactly, one evaluation at a time.
//
// A placer holds for as long as neither the track nor its object changes: take one for each
// pass, within a frame, and let it go. A default placer belongs to no track and places nothing.
class TrackPlacer {
 public:
  TrackPlacer() = default;

  const TrackSpline* track() const { return spline; }
  ObjectId trackId() const { return splineId; }
  // World length of the track (0 for no track).
  double length() const { return trackLength; }
  // Whether Place places anything (a placer of a track); the kinds below know it as they are made.
  bool places() const { return spline != nullptr; }

  // The world place `distance` along the track (clamped to it): position, and rotation forward
  // along the track with its up as EvaluateAtDistance's.
  void Place(double distance, Vec3& position, Quat& rotation) const;

  // The same placer made for its kind of track (one of those below, each with track(),
  // trackId(), length() and Place as above), handed to `pass`: a pass over many places written
  // as a generic lambda is made once for each kind, with nothing to decide per place.
  template <typename Pass>
  decltype(auto) Visit(Pass&& pass) const {
    switch (kind) {
      case Kind::Moves:
        if (table->nearestRotations()) return pass(Moving<true>{*this, table->reader(), offset});
        return pass(Moving<false>{*this, table->reader(), offset});
      case Kind::Turns:
        if (table->nearestRotations())
          return pass(Turning<true>{*this, table->reader(), offset, axisX, axisY, axisZ, turn});
        return pass(Turning<false>{*this, table->reader(), offset, axisX, axisY, axisZ, turn});
      case Kind::Exact:
        return pass(Exact{*this});
      case Kind::None:
        break;
    }
    return pass(Nowhere{*this});
  }

  // The kinds. Each holds the placer's track, id and length.
  struct Base {
    explicit Base(const TrackPlacer& p) : spline(p.spline), splineId(p.splineId), trackLength(p.trackLength) {}
    const TrackSpline* track() const { return spline; }
    ObjectId trackId() const { return splineId; }
    double length() const { return trackLength; }
    const TrackSpline* spline;
    ObjectId splineId;
    double trackLength;
  };
  // The track object only moves: the table's places, moved. `Nearest`: the kind of rotations
  // the table holds.
  template <bool Nearest>
  struct Moving : Base {
    Moving(const TrackPlacer& p, PlacementTable::Reader r, Vec3 o) : Base(p), table(r), offset{o} {}
    static constexpr bool places() { return true; }
    [[gnu::always_inline]] void Place(double distance, Vec3& position, Quat& rotation) const {
      table.template At<Nearest>(distance, offset, position, rotation);
    }
    PlacementTable::Reader table;
    PlacementTable::Entry offset;  // as four lanes, added to the table's as they are blended
  };
  // The track object moves and turns.
  template <bool Nearest>
  struct Turning : Base {
    Turning(const TrackPlacer& p, PlacementTable::Reader r, Vec3 o, Vec3 x, Vec3 y, Vec3 z, Quat t)
        : Base(p), table(r), offset(o), axisX(x), axisY(y), axisZ(z), turn(t) {}
    static constexpr bool places() { return true; }
    [[gnu::always_inline]] void Place(double distance, Vec3& position, Quat& rotation) const {
      Vec3 local;
      Quat localRotation;
      table.template At<Nearest>(distance, local, localRotation);
      position = axisX * local.x + axisY * local.y + axisZ * local.z + offset;
      rotation = turn * localRotation;
    }
    PlacementTable::Reader table;
    Vec3 offset, axisX, axisY, axisZ;  // the columns of the object's world rotation
    Quat turn;
  };
  // Evaluated one place at a time.
  struct Exact : Base {
    explicit Exact(const TrackPlacer& p) : Base(p) {}
    static constexpr bool places() { return true; }
    void Place(double distance, Vec3& position, Quat& rotation) const { PlaceExactly(*spline, distance, position, rotation); }
  };
  // No track: nothing is placed.
  struct Nowhere : Base {
    explicit Nowhere(const TrackPlacer& p) : Base(p) {}
    static constexpr bool places() { return false; }
    void Place(double, Vec3&, Quat&) const {}
  };

 private:
  friend class TrackSpline;
  enum class Kind { None, Moves, Turns, Exact };

  static void PlaceExactly(const TrackSpline& spline, double distance, Vec3& position, Quat& rotation);

  const TrackSpline* spline = nullptr;
  ObjectId splineId;
  const PlacementTable* table = nullptr;
  Kind kind = Kind::None;
  double trackLength = 0;
  // The track object's world pose: a move, and for Turns a rotation too (columns and quaternion).
  Vec3 offset{};
  Vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};
  Quat turn{};
};

inline void TrackPlacer::Place(double distance, Vec3& position, Quat& rotation) const {
  Visit([&](const auto& placer) { placer.Place(distance, position, rotation); });
}

}  // namespace quorb::platform
