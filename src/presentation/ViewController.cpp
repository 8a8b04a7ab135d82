/*
 * Maps showing and hiding to the object's active state; subclasses can override both.
 */
#include "presentation/ViewController.h"

#include "platform/scene/GameObject.h"

namespace quorb {

void ViewController::Show() { gameObject()->SetActive(true); }

void ViewController::Hide() { gameObject()->SetActive(false); }

}  // namespace quorb
