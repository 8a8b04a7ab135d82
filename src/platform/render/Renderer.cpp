/*
 * Switches a renderer between a shared material it only points to and a private copy it owns.
 */
#include "platform/render/Renderer.h"

namespace quorb::platform {

void Renderer::SetSharedMaterial(Material* m) {
  shared = m;
  // Frees the private copy, so a pointer returned earlier by material() dangles after this call.
  instance.reset();
}

Material* Renderer::material() {
  if (!instance) instance = std::make_unique<Material>(shared ? *shared : DefaultMaterial());
  return instance.get();
}

Material Renderer::DefaultMaterial() const { return Material("Default-Lit", Material::Shader::Lit); }

}  // namespace quorb::platform
