#pragma once
// A tube along a track that fades in while the track's chain is close to the end.
//
// The fade is the tube's own: the renderer's own material moves between its colour at
// creation and that colour made clear over `fadeTime`, and a fade already heading the same
// way is left to run.
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class Material;
class TrackSpline;
class TubeMesh;
}  // namespace platform

class DangerSplineShower : public platform::Component {
 public:
  // The track it watches. The per-track set-up binds the tube; when nothing set this the
  // tube's track is taken on activation.
  platform::TrackSpline* splineComp = nullptr;
  float fadeTime = 0.5f;  // seconds

  bool visible() const { return visibleFuture; }
  void ShowIn();
  void FadeOut();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool InDanger() const;
  void FadeTo(platform::Color target);

  platform::TubeMesh* tube = nullptr;
  platform::Material* material = nullptr;
  platform::Color originalColor{};
  platform::Color clearColor{};
  bool visibleFuture = false;
  platform::TweenHandle tweener;
};

}  // namespace quorb
