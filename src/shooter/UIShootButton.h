#pragma once
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace quorb {

namespace platform {
class Camera;
class Transform;
}  // namespace platform

// The full-screen touch surface of a level: pressing and dragging moves (NewOrder) or turns
// (Classic) the gun towards the finger, lifting it fires, at most once every 0.2 s.
class UIShootButton : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IPointerUpHandler {
 public:
  static constexpr float SHOT_INTERVAL = 0.2f;   // seconds
  static constexpr float GUN_X_LIMIT = 5.75f;    // world units either side in NewOrder
  static constexpr float IGNORED_STRIP = 0.075f; // of the screen height: presses there are ignored
  static constexpr float DISARM_STRIP = 0.1f;    // dragging below this disarms the shot

  static UIShootButton* Instance;

  platform::Transform* playerTransf = nullptr;
  float timeStart = 0;
  bool showLaser = false;

  platform::Camera* camLink();

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;

  void UpdatePlayerPos(platform::Vec2 screenPosition);
  static float FindDegree(float x, float y);
  void Shoot();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static bool Aims(const platform::PointerEventData& e);
  platform::Camera* cam = nullptr;
};

}  // namespace quorb
