#pragma once
// The finished looks of the play field, made from the renderer's plain meshes and the sprites
// of tools/sprites/make-sprites.py: the track as a shaded groove with a rim, the hole the chain
// comes out of, every colour's ball with its colour-blind symbol, the final ball (dark, with a
// glowing ring, so it reads as the chain's end), and a burst per colour for every removal.
//
// Register() replaces the plain code-made track looks (call it after the play field's own
// templates); RegisterBallLooks() comes before the play field builds, which keeps looks that
// are already registered.
#include <string>

namespace quorb {

namespace platform {
class TemplateRegistry;
}  // namespace platform

struct BallColoredComponentsList;

class PlayLooks {
 public:
  // The burst of a removed ball of that colour (the ball table's "explosionTemplate").
  static std::string BurstTemplate(std::string_view colourName);
  static constexpr float GROOVE_RADIUS = 0.33f;  // world units; a ball's radius is 0.3

  static void Register(platform::TemplateRegistry& templates);
  static void RegisterBallLooks(platform::TemplateRegistry& templates, const BallColoredComponentsList& table);
  // The same, from the ball table file.
  static void RegisterBallLooks(platform::TemplateRegistry& templates);
};

}  // namespace quorb
