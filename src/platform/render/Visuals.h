#pragma once
// Whether the scene is drawn in this run. A run that draws nothing (headless) says so once, at
// its start; what serves only the eye then skips its work (particles are not moved, billboards
// not turned to the camera, the aim line's end not placed), while everything the game's rules
// see goes on exactly as in a drawn run.
namespace quorb::platform {

class Visuals {
 public:
  static void SetDrawn(bool drawn) { Flag() = drawn; }
  static bool Drawn() { return Flag(); }

 private:
  static bool& Flag() {
    static bool drawn = true;
    return drawn;
  }
};

}  // namespace quorb::platform
