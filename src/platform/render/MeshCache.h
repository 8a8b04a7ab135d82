#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/GlLibrary.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace quorb::platform {

// GL copies of the built-in meshes and of every MeshData drawn lately. A MeshData is uploaded
// again when its version (or size) changed, and its buffers are freed once it has not been
// drawn for a few frames, so a freed MeshData never keeps GL memory.
class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  void Init();
  const GpuMesh& Builtin(BuiltinMesh mesh) const { return builtins[static_cast<int>(mesh)]; }
  // The camera-facing quad (corners ±1) that sphere instances are drawn on.
  const GpuMesh& impostorQuad() const { return impostor; }
  // The GL copy (by value: the cache may move its entries); indexCount 0 for a mesh without
  // usable triangles.
  GpuMesh Get(const MeshData& mesh, std::uint64_t frame);
  void EndFrame(std::uint64_t frame);
  std::size_t cachedMeshes() const { return custom.size(); }

 private:
  struct Entry {
    const MeshData* source;
    std::uint64_t version;
    std::size_t vertexCount, indexCount;
    std::uint64_t lastUsed;
    GpuMesh gpu;
  };
  void Upload(const MeshData& mesh, GpuMesh& gpu);

  GpuMesh builtins[5];
  GpuMesh impostor;
  std::vector<Entry> custom;
  std::vector<unsigned char> scratch;
};

}  // namespace quorb::platform
