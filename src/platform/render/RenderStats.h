#pragma once
#include <cstdint>

namespace quorb::platform {

// What the last frame cost the renderer.
struct RenderStats {
  std::uint32_t drawCalls = 0;
  std::uint32_t instances = 0;     // mesh and sphere instances drawn
  std::uint32_t quads = 0;         // particles, line segments, glyphs, UI rectangles
  std::uint32_t triangles = 0;
  // CPU time of the rendering thread inside OnRender: everything, GL calls included (a
  // software driver shades vertices and bins triangles there); the GPU's own work and the
  // wait for it are not included.
  double cpuMilliseconds = 0;
  // The part of it spent in the renderer's own code: gathering components, sorting, filling
  // instance and vertex buffers (no GL calls).
  double buildMilliseconds = 0;
};

}  // namespace quorb::platform
