/*
 * Pool and sound helpers shared by the special kinds. TakeInnerLook and GiveBack form a pair: one
 * borrows a plain ball's look and shrinks it under a parent, the other restores and returns it.
 * ShowEffect and Play keep no handle to what they start.
 */
#include "bonuses/special/SpecialBallLook.h"

#include "core/Ball.h"
#include "core/BallColoredComponentsManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/scene/GameObject.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

namespace {
constexpr int kEffectCopies = 4;  // effects of one kind at once, with room to spare
}  // namespace

platform::Handle<GameObject> SpecialBallLook::TakeInnerLook(const Ball& ball, platform::Transform* parent, float scale) {
  const BallConfig plain{BallType::Common, ball.ballConfig().ballColor};
  const std::string& name = BallColoredComponentsManager::GetBallComponentsByConfig(plain).ballVisualTemplate.Template;
  GameObject* look = Pool::PoolManager::GetObjectForType(name, false, parent->position(), Quat::Identity());
  if (!look) return {};
  look->transform()->SetParent(parent, true);
  // Local values are relative to the parent, so they are set after the parenting.
  look->transform()->SetLocalPosition(Vec3::Zero());
  look->transform()->SetLocalRotation(Quat::Identity());
  look->transform()->SetLocalScale(Vec3::One() * scale);
  return look;
}

void SpecialBallLook::GiveBack(platform::Handle<GameObject>& look) {
  if (GameObject* o = look.Get()) {
    // The look is pooled under the plain ball's template name, so a scale left at 0.65 would show
    // up on its next user.
    o->transform()->SetLocalScale(Vec3::One());
    Pool::PoolManager::PoolObject(o);
  }
  // An emptied handle makes a second GiveBack harmless.
  look.Reset();
}

void SpecialBallLook::ShowEffect(const std::string& name, Vec3 position, Quat rotation) {
  if (name.empty()) return;
  if (Pool::PoolManager::GetObjectForType(name, false, position, rotation)) return;
  // Reached only when the pool gave nothing: copies are added and the request is made once more,
  // with no further retry.
  Pool::PoolManager::AddPoolEntry(name, kEffectCopies);
  Pool::PoolManager::GetObjectForType(name, false, position, rotation);
}

void SpecialBallLook::Play(const char* group) {
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(group, 1);
}

}  // namespace quorb
