/*
 * Positions and styles two line renderers, either of which may be null and is then skipped.
 * Drawing sets only the material and end points, so a line stays invisible until Show is called.
 */
#include "shooter/TeleportArcCustom.h"

#include "platform/render/LineRenderer.h"

namespace quorb {

namespace {
void Draw(platform::LineRenderer* line, platform::Vec3 start, platform::Vec3 end, platform::Material* material) {
  if (!line) return;
  line->SetSharedMaterial(material);
  line->SetPosition(1, start);
  line->SetPosition(0, end);
}
}  // namespace

void TeleportArcCustom::OnEnable() {
  // This class sets the width only on enable, so a later change to scale or thickness needs
  // another enable. The defaults give 1 * 0.01 = 0.01.
  const float width = scale * thickness;
  for (platform::LineRenderer* line : {lineRenderer, sublineRenderer})
    if (line) line->SetWidth(width, width);
  Hide();
}

void TeleportArcCustom::Show() { SetVisible(true); }
void TeleportArcCustom::Hide() { SetVisible(false); }

void TeleportArcCustom::SetVisible(bool visible) {
  for (platform::LineRenderer* line : {lineRenderer, sublineRenderer})
    if (line) line->SetEnabled(visible);
}

void TeleportArcCustom::DrawLine(platform::Vec3 start, platform::Vec3 end, platform::Material* material) {
  Draw(lineRenderer, start, end, material);
}

void TeleportArcCustom::DrawSubLine(platform::Vec3 start, platform::Vec3 end, platform::Material* material) {
  Draw(sublineRenderer, start, end, material);
}

}  // namespace quorb
