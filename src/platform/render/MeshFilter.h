#pragma once
#include "platform/render/MeshData.h"
#include "platform/scene/Component.h"

namespace quorb::platform {

// Holds a mesh built by code (a tube along a track, a generated shape). A MeshRenderer on the
// same object without a mesh of its own draws this one. Bump `mesh.version` after a change.
class MeshFilter final : public Component {
 public:
  MeshData mesh;
};

}  // namespace quorb::platform
