/*
 * Counts the screens that hold the lift: the first Hold raises the canvas's sorting order, the
 * last Release restores the one read in Awake.
 */
#include "ui/CanvasLift.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace quorb {

void CanvasLift::Awake() {
  canvas = gameObject()->GetComponent<platform::Canvas>();
  if (canvas) normalOrder = canvas->sortingOrder;
}

void CanvasLift::Hold() {
  if (!canvas) return;
  if (holders++ == 0) canvas->sortingOrder = liftedOrder;
}

void CanvasLift::Release() {
  if (!canvas || holders == 0) return;
  if (--holders == 0) canvas->sortingOrder = normalOrder;
}

}  // namespace quorb
