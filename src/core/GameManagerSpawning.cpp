// The play field's spawning and colours: a new ball at the track start whenever the chain has
// made room, the final ball of every track, the colour modes, the level's colours, and the
// colours still on the tracks that the shooter draws from.
#include "core/GameManager.h"

#include <algorithm>
#include <string>

#include "core/Ball.h"
#include "core/ports/ShooterLink.h"
#include "core/ports/SpecialBallLink.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::GameObject;
using platform::Port;
using platform::Quat;
using platform::TrackSpline;
using platform::Vec3;

namespace {

constexpr Vec3 kOutOfSight{999, 999, 999};  // where a ball waits between the pool and its track

}  // namespace

void GameManager::TrySpawnNewBall(TrackSpline* spline) {
  if (Track* t = FindTrack(spline)) TrySpawnNewBall(*t);
}

// Null means the track has no entry of its own and draws from selectedColors instead. The pointer
// leads into _splinesSettings, so use it before that list changes.
const std::vector<BallColor>* GameManager::OwnColorsOf(const Track& track) const {
  for (const SplineSettings& s : _splinesSettings)
    if (s.Computer.Get() == track.key) return &s.AvaliableColors;
  return nullptr;
}

// Adds at most one ball per call, at position 0, and puts it at the back of the chain, so back()
// is the ball that came last.
void GameManager::TrySpawnNewBall(Track& track) {
  if (_currGameState != GameState::InGame || _spawnedBalls >= _levelBallsCount) return;
  auto& chain = track.ballsDictionaries;
  // With a size of 1, a last ball at 0.8 still blocks the start and one at 1.0 lets the next ball
  // in, which keeps the two a full size apart.
  if (!chain.empty() && chain.back()->position() < size) return;
  if (track.ballsLineEndObject) return;

  const std::vector<BallColor>* own = OwnColorsOf(track);
  const std::vector<BallColor>& colors = own ? *own : selectedColors;
  const int index = GenerateNextBallColor(track, own ? static_cast<int>(own->size()) : _colorsCount);
  // The content checks keep the lists filled; a bad index would be a crash, so spawn nothing.
  if (index < 0 || static_cast<size_t>(index) >= colors.size()) return;
  const BallColor color = colors[static_cast<size_t>(index)];

  const int tracksCount = static_cast<int>(_tracks.size());
  // The last balls of the level are the final ones, one for each track: with 50 balls and 2
  // tracks, counts 48 and 49 give final balls. The ballsLineEndObject test above keeps one track
  // from taking both.
  const bool isFinal = _spawnedBalls >= _levelBallsCount - tracksCount;

  GameObject* o = Pool::PoolManager::GetObjectForType(ballBaseTemplate.Template, false, kOutOfSight, Quat::Identity());
  Ball* ball = o ? o->GetComponent<Ball>() : nullptr;
  if (!ball) {
    if (o) Pool::PoolManager::PoolObject(o);
    return;
  }
  ball->SetPositionAndActivate(BallConfig{isFinal ? BallType::Final : BallType::Common, color}, 0, track.key);
  chain.push_back(ball);
  if (isFinal)
    track.ballsLineEndObject = true;
  else
    BallSpawned.Raise(ball);
  // The count must rise before UpdateColors, whose ShooterColors call compares it with
  // _levelBallsCount: the last ball switches the shooter to the colours left on the tracks.
  SetSpawnedBalls(_spawnedBalls + 1);
  UpdateColors();
}

int GameManager::GenerateNextBallColor(TrackSpline* spline, int colorsAvailable) {
  Track* t = FindTrack(spline);
  return t ? GenerateNextBallColor(*t, colorsAvailable) : 0;
}

// Gives an index from 0 to n - 1, or -1 when there is nothing to choose from, which makes the
// caller spawn nothing.
int GameManager::GenerateNextBallColor(Track& track, int n) {
  if (n <= 0) return -1;
  switch (genMode) {
    case Mode::Random:
      return platform::Random::Range(0, n);
    case Mode::Sequence:
      ++track.sequenceCounter;
      return track.sequenceCounter % n;
    case Mode::Pattern:
      ++track.sequenceCounter;
      // Whole division makes runs of three: from a counter at 3 with n = 4, the steps 4, 5, 6, 7,
      // 8 give 1, 1, 2, 2, 2.
      return (track.sequenceCounter / 3) % n;
  }
  platform::Log::Error("[GameManager] colour generation mode out of range: " +
                       std::to_string(static_cast<int>(genMode)));
  return -1;
}

void GameManager::SetColorsCount(int value) {
  _colorsCount = value;
  // A replay of the level keeps the colours it was first given.
  if (lastPlayedLevel == CurrentLevelNumber()) return;
  selectedColors = GetRandomColorsListByCount(value);
  availableColors = selectedColors;
}

// Draws without putting back, so a picked entry cannot come again; a count above the palette gives
// the whole palette in random order.
std::vector<BallColor> GameManager::GetRandomColorsListByCount(int count) {
  std::vector<BallColor> candidates(BALL_COLORS.begin(), BALL_COLORS.end());
  std::vector<BallColor> result;
  while (static_cast<int>(result.size()) < count && !candidates.empty()) {
    const int i = platform::Random::Range(0, static_cast<int>(candidates.size()));
    result.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
  }
  return result;
}

BallColor GameManager::GetRandomBallColorFromSelectedColors() const {
  if (selectedColors.empty()) return BallColor::Red;
  return selectedColors[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(selectedColors.size())))];
}

// While balls are still to come, a colour missing from the tracks may yet arrive, so the shooter
// keeps the full selection.
const std::vector<BallColor>& GameManager::ShooterColors() const {
  return _spawnedBalls < _levelBallsCount ? selectedColors : availableColors;
}

void GameManager::UpdateColors() {
  colorScratch.clear();
  auto add = [this](BallColor c) {
    if (std::find(colorScratch.begin(), colorScratch.end(), c) == colorScratch.end()) colorScratch.push_back(c);
  };
  for (const auto& t : _tracks) {
    for (const Ball* ball : t->ballsDictionaries) {
      const BallConfig& config = ball->ballConfig();
      if (config.ballType == BallType::Common) {
        add(config.ballColor);
        if (static_cast<int>(colorScratch.size()) >= _colorsCount) break;
      } else if (config.ballType == BallType::Special && ball->specialBallLink) {
        BallColor c;
        if (Port<SpecialBallLink>::Get().SpecialBallColorForCheck(ball->specialBallLink, &c)) add(c);
      }
    }
  }
  // An empty field keeps the last colours, so the shooter is not left with an empty list.
  if (!colorScratch.empty()) availableColors = colorScratch;
  Port<ShooterLink>::Get().CheckColorsByList(ShooterColors());
}

}  // namespace quorb
