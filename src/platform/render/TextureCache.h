#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/GlLibrary.h"

namespace quorb::platform {

class GlyphAtlas;

struct Texture {
  GLuint id = 0;
  int width = 1, height = 1;
};

// GL textures by file, loaded on first use. Relative paths are under the assets folder. A
// file that cannot be read gives the plain white texture and one warning naming it.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Makes the built-in textures; needs a current GL context.
  void Init();
  // Empty path: the white texture.
  const Texture& Get(const std::string& path);
  const Texture& white() const { return whiteTexture; }
  // A round spot fading to its edge, for particles without a texture.
  const Texture& softCircle() const { return circleTexture; }
  // The glyph atlas as a texture whose alpha is the coverage (uploaded on first request).
  const Texture& Glyphs(const GlyphAtlas& atlas);

 private:
  Texture Load(const std::string& path);

  std::unordered_map<std::string, Texture> byPath;
  Texture whiteTexture, circleTexture, glyphTexture;
  const GlyphAtlas* glyphSource = nullptr;
};

}  // namespace quorb::platform
