/*
 * Drives both size and alpha from one age, which OnEnable resets so that the widget can play
 * again.
 */
#include "ui/UiPopFade.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"

namespace quorb {

void UiPopFade::OnEnable() {
  age = 0;
  if (!graphic) graphic = gameObject()->GetComponent<platform::Graphic>();
  transform()->SetLocalScale(platform::Vec3::One());
  if (graphic) graphic->color.a = 1;
}

void UiPopFade::Update() {
  age += platform::Time::deltaTime();
  // A duration of 0 or less ends at once; at t = 0.5 with growTo 1.8 the scale is 1.4.
  const float t = duration > 0 ? platform::Mathf::Clamp01(age / duration) : 1;
  transform()->SetLocalScale(platform::Vec3::One() * platform::Mathf::Lerp(1, growTo, t));
  if (graphic) graphic->color.a = 1 - t;
  if (t >= 1) gameObject()->SetActive(false);
}

}  // namespace quorb
