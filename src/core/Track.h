#pragma once
// The play field's state of one track, from the level's set-up to the next reset. The
// members are the per-track tables of the play field, named as the tables are (each table
// maps a track to the value kept here); the chain is `ballsDictionaries`.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/BallConfig.h"
#include "platform/math/Vec3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/spline/TrackSpline.h"
#include "platform/spline/TubeMesh.h"

namespace quorb {

class Ball;

struct Track {
  platform::Handle<platform::TrackSpline> spline;  // reads as nothing once the track is destroyed
  platform::TrackSpline* key = nullptr;            // identity for lookups; never used to reach the track
  std::uint32_t setupSerial = 0;                   // which set-up made this entry

  // [SECTION] Chain and spawning
  // Head (furthest along) first, tail last. Balls are pooled objects that outlive the level,
  // so the pointers stay valid; removals take them out of here before they go back.
  std::vector<Ball*> ballsDictionaries;
  bool ballsLineEndObject = false;
  int sequenceCounter = 0;

  // [SECTION] Speed and progress
  float changedSpeed = 0;
  float splineLength = 0;
  float distanceReached = 0;

  // [SECTION] Insertion and matching
  int comboDict = 1;
  Ball* newBallDict = nullptr;
  platform::Handle<platform::TubeMesh> magnetSplinesDict;
  bool placingBall = false;
  BallConfig newBallConfigDict{BallType::Common, BallColor::Red};
  int insertBallIndexDict = 0;
  std::optional<bool> newBallInPlaceDict;  // no entry until the track's first shot
  platform::Handle<platform::GameObject> newBallTransformDict;
  platform::Vec3 currNewBallTargetPosDict{};
  float currNewBallTargetDistanceDict = 0;

  // [SECTION] Movement routine
  std::vector<Ball*> currlistToMoveDict;
  // The run a backward movement pulls: from the head of currlistToMoveDict to the chain's end.
  std::vector<Ball*> listToMoveBackward;
  bool lineMovedBackwardDict = false;
  double currMovingDistanceDict = 0;
  double movedDistanceDict = 0;

  // [SECTION] Routines
  platform::RoutineHandle placingBallRoutine;
  platform::RoutineHandle waitAndCheckRoutine;
  platform::RoutineHandle moveBallLineRoutine;

  platform::TrackSpline* computer() const { return spline.Get(); }
  platform::TubeMesh* magnet() const { return magnetSplinesDict.Get(); }
};

}  // namespace quorb
