#pragma once
// The looks of a track's end: the head (under the end marker's name, so every track that
// shows an end object gets one) with its danger tube, built from the renderer's plain meshes.
namespace quorb {

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

class TrackEndTemplates {
 public:
  static constexpr const char* DANGER_TUBE = "DangerTube";
  // The tag of the head's collider: a shot that strikes it races the chains briefly.
  static constexpr const char* DRAGON_TAG = "Dragon";

  static void Register(platform::TemplateRegistry& templates);
  // The head at the end of its track, facing the oncoming chain, with a danger tube along the
  // whole track as a child.
  static void BuildHead(platform::GameObject& root);
  static void BuildDangerTube(platform::GameObject& root);
};

}  // namespace quorb
