#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorb::platform {

constexpr int MaterialPropertyId(std::string_view propertyName) {
  if (propertyName == "_BaseColor") propertyName = "_Color";
  else if (propertyName == "_BaseMap") propertyName = "_MainTex";
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : propertyName) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Named colour, float and texture properties read by the renderer's shaders. Property names
// are hashed once (PropertyToID); the string forms hash on every call, which costs a few
// nanoseconds and never allocates. "_BaseColor" is the same property as "_Color" and
// "_BaseMap" the same as "_MainTex", so content written for either naming works.
//
// What the shaders read: "_Color" (base colour, alpha for transparency), "_EmissionColor"
// (added light, rgb), "_MainTex" (texture file under assets/, with offset and scale),
// "_Glossiness" (0..1 highlight). Every other property is kept for game code and tweens.
class Material {
 public:
  enum class Shader : std::uint8_t { Lit, Unlit };
  enum class BlendMode : std::uint8_t { Opaque, Transparent, Additive };
  // Which faces of a mesh are skipped. Front faces are those wound clockwise as the viewer
  // sees them (the convention of the engines game content comes from; MeshBuilder follows
  // it). Culling the back halves the triangles a closed mesh such as a tube costs.
  enum class CullMode : std::uint8_t { Off, Back, Front };

  std::string name;
  Shader shader = Shader::Lit;
  BlendMode blendMode = BlendMode::Opaque;
  CullMode cullMode = CullMode::Back;
  // Draw order among transparent things is back to front; this goes first (larger: later).
  int renderQueue = 0;

  explicit Material(std::string name = "Default", Shader shader = Shader::Lit);

  static constexpr int PropertyToID(std::string_view propertyName) { return MaterialPropertyId(propertyName); }

  // [SECTION] Shared materials
  // The material every renderer with this name shares, made (Lit, opaque) on first request.
  // Shared materials live until the process ends (or ClearShared, for tests).
  static Material* Shared(std::string_view materialName);
  static Material* FindShared(std::string_view materialName);
  static void ClearShared();

  // [SECTION] Properties
  bool HasProperty(int id) const;
  bool HasProperty(std::string_view n) const { return HasProperty(PropertyToID(n)); }

  void SetColor(int id, Color value);
  void SetColor(std::string_view n, Color value) { SetColor(PropertyToID(n), value); }
  // A missing colour reads as transparent black.
  Color GetColor(int id) const;
  Color GetColor(std::string_view n) const { return GetColor(PropertyToID(n)); }

  void SetFloat(int id, float value);
  void SetFloat(std::string_view n, float value) { SetFloat(PropertyToID(n), value); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view n) const { return GetFloat(PropertyToID(n)); }

  // A texture property: file path (relative to assets/, empty = plain white), offset, scale.
  void SetTexture(int id, std::string path);
  void SetTexture(std::string_view n, std::string path) { SetTexture(PropertyToID(n), std::move(path)); }
  const std::string& GetTexture(int id) const;
  void SetTextureOffset(int id, Vec2 offset);
  void SetTextureOffset(std::string_view n, Vec2 offset) { SetTextureOffset(PropertyToID(n), offset); }
  Vec2 GetTextureOffset(int id) const;
  Vec2 GetTextureOffset(std::string_view n) const { return GetTextureOffset(PropertyToID(n)); }
  void SetTextureScale(int id, Vec2 scale);
  Vec2 GetTextureScale(int id) const;

  // "_Color" and "_MainTex" shortcuts.
  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }
  Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vec2 offset) { SetTextureOffset(kMainTex, offset); }
  const std::string& mainTexture() const { return GetTexture(kMainTex); }

  static constexpr int kColor = MaterialPropertyId("_Color");
  static constexpr int kEmissionColor = MaterialPropertyId("_EmissionColor");
  static constexpr int kMainTex = MaterialPropertyId("_MainTex");
  static constexpr int kGlossiness = MaterialPropertyId("_Glossiness");

 private:
  struct ColorProp { int id; Color value; };
  struct FloatProp { int id; float value; };
  struct TextureProp { int id; std::string path; Vec2 offset; Vec2 scale{1, 1}; };

  TextureProp* FindTexture(int id);
  const TextureProp* FindTexture(int id) const;

  std::vector<ColorProp> colors;
  std::vector<FloatProp> floats;
  std::vector<TextureProp> textures;
};

}  // namespace quorb::platform
