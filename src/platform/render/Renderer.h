#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace quorb::platform {

// What every drawable component shares: a material and a sorting order. `sharedMaterial` is
// the material several renderers point to; `material()` gives this renderer its own copy on
// first use (later changes to the shared one no longer reach it), which is how per-object
// colour changes and tweens work without touching other objects.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  Material* sharedMaterial() const { return shared; }
  // Points the renderer at a shared material and drops its own copy, if any.
  void SetSharedMaterial(Material* m);
  // This renderer's own material, copied from the shared one (or the kind's default) the
  // first time it is asked for.
  Material* material();
  // Alias of SetSharedMaterial, for code that assigns `renderer.material = m`.
  void SetMaterial(Material* m) { SetSharedMaterial(m); }
  bool hasMaterialInstance() const { return instance != nullptr; }
  // What the renderer draws with: its own copy, else the shared material, else nullptr (the
  // renderer's default look).
  const Material* drawMaterial() const { return instance ? instance.get() : shared; }

 protected:
  Renderer() = default;
  // The look of this kind of renderer when no material is set.
  virtual Material DefaultMaterial() const;

 private:
  Material* shared = nullptr;
  std::unique_ptr<Material> instance;
};

}  // namespace quorb::platform
