#pragma once
// The player's gun: the current and the next ball, their previews, the aim line, and the
// launch of a shot.
#include <span>
#include <string>
#include <vector>

#include "core/BallConfig.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "pool/ObjectPoolEntry.h"

namespace quorb {

namespace platform {
class GameObject;
class TrackProjector;
class TrackSpline;
class Transform;
}  // namespace platform

class PyrelProjectileScript;

class ActionShoot : public platform::Component {
 public:
  static ActionShoot* instance;
  static bool Aiming;      // a touch that may fire is held
  static int ShootCount;   // shots fired in play since the level's tracks were set
  static platform::Event<ActionShoot> onShooted;

  // [SECTION] Editor-set values
  float Speed = 1000;  // force given to a launched projectile for one physics step
  platform::Transform* playerTransform = nullptr;
  platform::Transform* ballsPositionLeft = nullptr;
  platform::Transform* ballsPositionNext = nullptr;
  platform::Transform* BulletPositionLeft = nullptr;
  platform::Transform* LaserPositionLeft = nullptr;
  ObjectPoolEntry childProjectorTemplate;
  ObjectPoolEntry BonusAppearingVFX;

  // [SECTION] State
  std::vector<BallColor> nextBallsColors;
  bool shootedColorized = false;
  std::vector<platform::TrackSpline*> currComputers;
  std::vector<PyrelProjectileScript*> currProjectiles;  // pooled copies: they outlive a flight
  bool actionStarted = false;

  const BallConfig& ballConfig() const { return _ballConfig; }
  void SetBallConfig(const BallConfig& config);
  const BallConfig& nextBallConfig() const { return _nextBallConfig; }
  void SetNextBallConfig(const BallConfig& config);
  platform::GameObject* instantiatedHandActionLine() const { return _instantiatedHandActionLine.Get(); }

  // [SECTION] Operations
  void TryShoot() { Shoot(); }
  void Shoot();
  void SwitchBalls();
  void SetProjectileConfig(const BallConfig& config);
  void RotateBallsAndUpdateNextBallColor();
  void CheckColorsByList(std::span<const BallColor> list);
  void ComputersChange(std::span<platform::TrackSpline* const> tracks);
  void UpdateBallsPreshow(bool nextBall);
  void ShowActionLine();
  void HideActionLine();
  static platform::GameObject* InstantiateBall(const std::string& templateName, platform::Transform* parent);
  static void ClearChilds(platform::Transform* parent);

  // [SECTION] Call-backs
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  const std::vector<BallColor>& ColorSource() const;

  BallConfig _ballConfig;
  BallConfig _nextBallConfig;
  platform::Handle<platform::GameObject> _instantiatedHandActionLine;
  std::vector<platform::TrackProjector*> projectorScratch;
  platform::Subscription computersSubscription;
  bool duplicate = false;
};

}  // namespace quorb
