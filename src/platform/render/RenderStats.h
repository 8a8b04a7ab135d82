#pragma once
#include <cstdint>

namespace quorb::platform {

// What the last frame cost the renderer.
struct RenderStats {
  std::uint32_t drawCalls = 0;
  std::uint32_t instances = 0;     // mesh and sphere instances drawn
  std::uint32_t quads = 0;         // particles, line segments, glyphs, UI rectangles
  std::uint32_t triangles = 0;
  double cpuMilliseconds = 0;      // time spent inside OnRender (GL calls included, GPU wait not)
};

}  // namespace quorb::platform
