/*
 * Stores material properties in three small lists, for colours, floats and textures, keyed by
 * hashed name, and keeps a table of materials shared by name. Setters overwrite the entry with the
 * same id or append one, so an id occurs once per list at most; getters search from the start and
 * return a default when nothing matches. The lists are separate, so one id can hold both a colour
 * and a float.
 */
#include "platform/render/Material.h"

#include <map>

namespace quorb::platform {
namespace {

// The transparent comparator lets a string_view be looked up without building a string. Each
// material is allocated on its own, so pointers handed out stay valid while the table grows.
std::map<std::string, std::unique_ptr<Material>, std::less<>>& SharedMaterials() {
  static std::map<std::string, std::unique_ptr<Material>, std::less<>> materials;
  return materials;
}

// GetTexture returns a reference, so a missing texture needs a string that outlives the call.
const std::string kNoTexture;

}  // namespace

Material::Material(std::string materialName, Shader kind) : name(std::move(materialName)), shader(kind) {
  // The properties the built-in shaders declare, so HasProperty answers as content expects.
  colors.push_back({kColor, Color::White()});
  colors.push_back({kEmissionColor, Color::Black()});
  floats.push_back({kGlossiness, 0.5f});
  textures.push_back({kMainTex, {}, {}, {1, 1}});
}

Material* Material::Shared(std::string_view materialName) {
  auto& all = SharedMaterials();
  auto it = all.find(materialName);
  if (it != all.end()) return it->second.get();
  auto made = std::make_unique<Material>(std::string(materialName));
  Material* m = made.get();
  all.emplace(std::string(materialName), std::move(made));
  return m;
}

Material* Material::FindShared(std::string_view materialName) {
  auto& all = SharedMaterials();
  auto it = all.find(materialName);
  return it == all.end() ? nullptr : it->second.get();
}

// Destroys the materials, so every pointer obtained from Shared or FindShared before this dangles.
void Material::ClearShared() { SharedMaterials().clear(); }

bool Material::HasProperty(int id) const {
  for (const auto& p : colors) if (p.id == id) return true;
  for (const auto& p : floats) if (p.id == id) return true;
  return FindTexture(id) != nullptr;
}

void Material::SetColor(int id, Color value) {
  for (auto& p : colors)
    if (p.id == id) { p.value = value; return; }
  colors.push_back({id, value});
}

Color Material::GetColor(int id) const {
  for (const auto& p : colors) if (p.id == id) return p.value;
  return Color::Clear();
}

void Material::SetFloat(int id, float value) {
  for (auto& p : floats)
    if (p.id == id) { p.value = value; return; }
  floats.push_back({id, value});
}

float Material::GetFloat(int id) const {
  for (const auto& p : floats) if (p.id == id) return p.value;
  return 0;
}

Material::TextureProp* Material::FindTexture(int id) {
  for (auto& p : textures) if (p.id == id) return &p;
  return nullptr;
}
const Material::TextureProp* Material::FindTexture(int id) const {
  for (const auto& p : textures) if (p.id == id) return &p;
  return nullptr;
}

void Material::SetTexture(int id, std::string path) {
  // Only the path changes; the offset and scale already set are kept.
  if (TextureProp* t = FindTexture(id)) { t->path = std::move(path); return; }
  textures.push_back({id, std::move(path), {}, {1, 1}});
}

const std::string& Material::GetTexture(int id) const {
  const TextureProp* t = FindTexture(id);
  // The reference points into the texture list, and adding a texture property may move that list,
  // so copy the path if it must last.
  return t ? t->path : kNoTexture;
}

void Material::SetTextureOffset(int id, Vec2 offset) {
  if (TextureProp* t = FindTexture(id)) { t->offset = offset; return; }
  // Setting an offset first creates the property with an empty path and scale 1, and HasProperty
  // then reports it as present.
  textures.push_back({id, {}, offset, {1, 1}});
}

Vec2 Material::GetTextureOffset(int id) const {
  const TextureProp* t = FindTexture(id);
  return t ? t->offset : Vec2{};
}

void Material::SetTextureScale(int id, Vec2 scale) {
  if (TextureProp* t = FindTexture(id)) { t->scale = scale; return; }
  textures.push_back({id, {}, {}, scale});
}

Vec2 Material::GetTextureScale(int id) const {
  const TextureProp* t = FindTexture(id);
  // A missing texture reads as scale 1, not 0, which would collapse the coordinates to one point.
  return t ? t->scale : Vec2{1, 1};
}

}  // namespace quorb::platform
