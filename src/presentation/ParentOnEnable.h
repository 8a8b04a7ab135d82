#pragma once
// While its object is active, a set of objects ride on a set of points: on activation each
// object i takes the place of point i and becomes its child; on deactivation they all go back
// under the parent the first of them had at creation.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class GameObject;
}  // namespace platform

class ParentOnEnable : public platform::Component {
 public:
  // [SECTION] Editor-set values (of equal length)
  std::vector<platform::Handle<platform::GameObject>> transforms;
  std::vector<platform::Handle<platform::GameObject>> transformsPoints;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Handle<platform::GameObject> baseTransformsParent;
};

}  // namespace quorb
