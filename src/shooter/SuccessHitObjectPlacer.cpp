/*
 * Sweeps a sphere along the aim line each drawn frame while ActionShoot::Aiming is set, then puts
 * the hit marker and the line's end where it stops. A sweep that hits nothing, or no aiming, goes
 * through ResetMarker. The sweep also raises the hover flag of a struck OnLaserHoverRotator, which
 * uses the flag up in its own Update, so the pulse lasts only while sweeps keep raising it.
 */
#include "shooter/SuccessHitObjectPlacer.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Visuals.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "shooter/ActionShoot.h"

namespace quorb {

using platform::Vec3;

void SuccessHitObjectPlacer::Awake() {
  _lineRenderer = gameObject()->GetComponent<platform::LineRenderer>();
  if (_lineRenderer && _lineRenderer->positionCount() > 1) baseLength = _lineRenderer->GetPosition(1);
}

void SuccessHitObjectPlacer::Update() {
  if (!platform::Visuals::Drawn()) return;  // the marker and the line are only ever seen
  if (ActionShoot::Aiming && endLineObject) {
    const Vec3 origin = transform()->position();
    const Vec3 direction = transform()->forward().Normalized();
    platform::RaycastHit hit;
    if (platform::Physics::SphereCast(origin, SWEEP_RADIUS, direction, hit, SWEEP_LENGTH, layerMask)) {
      platform::GameObject* struck = hit.collider->gameObject();
      if (auto* hover = struck->GetComponentInChildren<OnLaserHoverRotator>()) hover->hover = true;
      endLineObject->SetLocalScale(Vec3::One());
      // This is the sphere's centre at contact, not the touched surface point; its z is then
      // replaced by the origin's to keep the marker at the line's depth.
      const Vec3 centre = origin + direction * hit.distance;
      endLineObject->SetPosition({centre.x, centre.y, origin.z});
      if (_lineRenderer) {
        const float d = Vec3::Distance(origin, endLineObject->position());
        baseLength.z = d;
        _lineRenderer->SetPosition(1, {baseLength.x, baseLength.y, d});
      }
      return;
    }
  }
  ResetMarker();
}

void SuccessHitObjectPlacer::OnDisable() { ResetMarker(); }

void SuccessHitObjectPlacer::ResetMarker() {
  if (endLineObject) {
    const Vec3 p = endLineObject->position();
    endLineObject->SetPosition({p.x, MARKER_AWAY_Y, p.z});
  }
  if (_lineRenderer) {
    baseLength.z = ActionShoot::Aiming ? AIMING_LENGTH : REST_LENGTH;
    _lineRenderer->SetPosition(1, {baseLength.x, baseLength.y, baseLength.z});
  }
}

void OnLaserHoverRotator::Awake() { baseScale = transform()->localScale(); }

void OnLaserHoverRotator::OnEnable() {
  transform()->SetLocalScale(baseScale);
  hover = false;
  pingPongValue = 0;
  unclampedT = 0;
}

void OnLaserHoverRotator::Update() {
  const float dt = platform::Time::deltaTime();
  if (hover) {
    unclampedT += dt * SPEED;
    // A triangle wave of period 2: 0.6 gives 0.6, while 1.4 folds back to 0.6, a scale of 1.18
    // times the base.
    const float t = std::fmod(unclampedT, 2.0f);
    pingPongValue = t <= 1 ? t : 2 - t;
  } else {
    if ((transform()->localScale() - baseScale).SqrMagnitude() < 1e-10f) return;
    // The last step may go below zero; the clamp below then lands exactly on the base scale, which
    // lets the early return take over.
    pingPongValue = pingPongValue > 0 ? pingPongValue - dt * SPEED : 0;
  }
  transform()->SetLocalScale(baseScale + (baseScale * 1.3f - baseScale) * platform::Mathf::Clamp01(pingPongValue));
  hover = false;
}

}  // namespace quorb
