// The play field's one removal step: matches, bonuses, the track end, final balls and the reset
// all take balls off their chains here, and every removal that is not silent is reported.
#include "core/GameManager.h"

#include <algorithm>

#include "core/Ball.h"
#include "platform/audio/AudioHub.h"

namespace quorb {

using platform::Vec3;

namespace {

constexpr const char* kBlowedByDragonSound = "vfx_ball_blowed_by_dragon";
constexpr const char* kExplosionSound = "vfx_explosion_common";

void PlaySound(const char* name) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(name, 1);
}

}  // namespace

int GameManager::GetTotalBallCount() const {
  int n = 0;
  for (const auto& t : _tracks) n += static_cast<int>(t->ballsDictionaries.size());
  return n;
}

int GameManager::ReportedCombo(RemovalFlags flags) const {
  if (Has(flags, RemovalFlags::External)) return 1;
  int combo = 1;
  for (const auto& t : _tracks) combo += t->comboDict - 1;
  return combo;
}

void GameManager::PruneRemovedFromRoutines(Track& track) {
  // A movement routine must never move a ball that went back to the pool; a run emptied this
  // way ends at its next step.
  std::erase_if(track.currlistToMoveDict, [](const Ball* b) { return b->removalMark; });
  std::erase_if(track.listToMoveBackward, [](const Ball* b) { return b->removalMark; });
}

void GameManager::RemoveBallsLine(std::span<Ball* const> ballsForRemove, RemovalFlags flags) {
  if (ballsForRemove.empty()) return;
  const bool silent = Has(flags, RemovalFlags::Silent);
  if (static_cast<size_t>(removalDepth) >= removalScratch.size())
    removalScratch.push_back(std::make_unique<RemovalScratch>());
  RemovalScratch& s = *removalScratch[static_cast<size_t>(removalDepth)];
  ++removalDepth;

  // The list may be a chain itself (the frame loop's final ball, the reset): work on a copy.
  s.listed.assign(ballsForRemove.begin(), ballsForRemove.end());
  s.positions.clear();
  s.configs.clear();
  s.tracks.clear();
  for (Ball* b : s.listed) {
    b->removalMark = true;
    Track* t = TrackOf(b);
    if (t && std::find(s.tracks.begin(), s.tracks.end(), t) == s.tracks.end()) s.tracks.push_back(t);
  }
  for (Track* t : s.tracks) {
    std::erase_if(t->ballsDictionaries, [](const Ball* b) { return b->removalMark; });
    PruneRemovedFromRoutines(*t);
  }
  for (Ball* b : s.listed) {
    b->removalMark = false;
    s.positions.push_back(b->transform()->position());
    s.configs.push_back(b->ballConfig());
  }

  for (Ball* b : s.listed) {
    if (_currGameState == GameState::LevelEnding) PlaySound(kBlowedByDragonSound);
    if (!silent) b->Destroy();
    b->ClearVisualsAndPool();
  }
  if (!silent)
    ballsLineDestroyed.Raise(std::span<const Vec3>(s.positions), std::span<const BallConfig>(s.configs),
                             ReportedCombo(flags), Has(flags, RemovalFlags::FinalBall));

  // The reset's own removals empty the field on purpose; they must not end a level.
  if (!resetting) TestLevelEnd();

  // A track whose ordinary balls are all gone loses its final ball at once.
  for (size_t i = 0; i < s.tracks.size(); ++i) {
    if (HoldsOnlyFinalBall(*s.tracks[i])) {
      Ball* last = s.tracks[i]->ballsDictionaries[0];
      RemoveBallsLine(std::span<Ball* const>(&last, 1), (flags & RemovalFlags::Silent) | RemovalFlags::FinalBall);
    }
  }
  UpdateColors();
  if (!silent) PlaySound(kExplosionSound);
  --removalDepth;
}

}  // namespace quorb
