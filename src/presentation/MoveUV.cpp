/*
 * Derives the texture offset from total game time rather than adding to it each frame, so the
 * scrolling does not depend on the frame rate.
 */
#include "presentation/MoveUV.h"

#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace quorb {

void MoveUV::Awake() {
  platform::Renderer* r = gameObject()->GetComponent<platform::Renderer>();
  rend = r;
  textureParam = platform::Material::PropertyToID(textureParamName);
  if (!r || !r->material()->HasProperty(textureParam)) {
    platform::Log::Warning("Material prop not found: " + textureParamName + " at " + gameObject()->name);
    // Disabled so that Update does not write to a property the material lacks.
    SetEnabled(false);
    return;
  }
  originalOffset = r->material()->GetTextureOffset(textureParam);
}

void MoveUV::Update() {
  platform::Renderer* r = rend.Get();
  if (!r) return;
  const float time = platform::Time::time();
  // A moving axis starts from 0, not from its original offset: at speed 0.5 and 3 s the offset is
  // 1.5.
  const platform::Vec2 offset{scrollSpeed != 0 ? time * scrollSpeed : originalOffset.x,
                              scrollSpeedY != 0 ? time * scrollSpeedY : originalOffset.y};
  r->material()->SetTextureOffset(textureParam, offset);
}

}  // namespace quorb
