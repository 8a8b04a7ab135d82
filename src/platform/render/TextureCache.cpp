/*
 * Turns image files and a glyph atlas into GL textures and keeps them for reuse. Init must run
 * first with the GL context current, because the white texture it makes is the fallback for empty
 * paths, failed loads and an atlas that isn't loaded yet. Get looks a path up in the map and calls
 * Load on a miss; Load reads, checks, decodes and uploads. Glyphs keeps a single texture, tied to
 * the atlas it was last given.
 */
#include "platform/render/TextureCache.h"

#include <stb_image.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/storage/RegularFile.h"

namespace quorb::platform {
namespace {

// A background or a sprite sheet; what lies beyond is no picture of this game.
constexpr std::size_t kMaxImageFileBytes = std::size_t{32} << 20;
// The limit is inclusive: 4096 by 4096 still loads and takes 64 MiB as RGBA, while 4097 on either
// side is refused.
constexpr int kMaxImageSide = 4096;  // pixels

Texture Upload(const unsigned char* rgba, int w, int h, bool smooth) {
  Texture t;
  t.width = w;
  t.height = h;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
  // would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  // Repeat, so scrolling texture offsets wrap.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return t;
}

bool IsAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

}  // namespace

TextureCache::~TextureCache() {
  // Failed loads are stored as copies of the white texture, so their shared id is skipped here and
  // deleted once in the loop below.
  for (auto& [path, t] : byPath)
    if (t.id != whiteTexture.id && t.id) glDeleteTextures(1, &t.id);
  for (Texture* t : {&whiteTexture, &circleTexture, &glyphTexture})
    if (t->id) glDeleteTextures(1, &t->id);
}

void TextureCache::Init() {
  const unsigned char white[4] = {255, 255, 255, 255};
  whiteTexture = Upload(white, 1, 1, false);
  constexpr int n = 64;
  std::vector<unsigned char> spot(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres are mapped to -1..1: x = 32 gives 32.5 / 64 * 2 - 1 = 0.015625.
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Squaring gives a soft falloff that reaches 0 at the rim: r = 0.5 gives 0.25, stored as
      // alpha 64. Corners, where r is above 1, stay transparent.
      const float a = r >= 1 ? 0 : (1 - r) * (1 - r);
      unsigned char* p = &spot[static_cast<size_t>((y * n + x) * 4)];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(a * 255 + 0.5f);
    }
  circleTexture = Upload(spot.data(), n, n, true);
}

Texture TextureCache::Load(const std::string& path) {
  const std::string file = IsAbsolute(path) || Assets::Path().empty() ? path : Assets::File(path);
  int w = 0, h = 0, channels = 0;
  std::string reason;
  const std::optional<std::string> bytes = RegularFile::Read(file, kMaxImageFileBytes, &reason);
  const auto* data = bytes ? reinterpret_cast<const unsigned char*>(bytes->data()) : nullptr;
  const int size = bytes ? static_cast<int>(bytes->size()) : 0;
  // The header's size is checked before anything is decoded: a small file may claim a picture
  // of gigabytes.
  if (bytes && stbi_info_from_memory(data, size, &w, &h, &channels) &&
      (w > kMaxImageSide || h > kMaxImageSide)) {
    reason = std::to_string(w) + "x" + std::to_string(h) + " is larger than " + std::to_string(kMaxImageSide) +
             " pixels a side";
    // Clearing the pointer skips the decoder and joins the common failure path, with the reason
    // already set.
    data = nullptr;
  }
  // GL's first row is the bottom one: flip so texture v = 0 is the picture's bottom edge.
  stbi_set_flip_vertically_on_load(1);
  // The last argument forces four channels whatever the file holds, which matches the GL_RGBA
  // upload.
  unsigned char* rgba = data ? stbi_load_from_memory(data, size, &w, &h, &channels, 4) : nullptr;
  if (!rgba) {
    // Ask the decoder only if it ran; otherwise the reason from the read or the size check would
    // be overwritten.
    if (data) reason = stbi_failure_reason() ? stbi_failure_reason() : "unknown";
    Log::Warning("[Render] cannot load texture " + file + ": " + reason + "; drawing it plain white");
    return whiteTexture;
  }
  Texture t = Upload(rgba, w, h, true);
  stbi_image_free(rgba);
  return t;
}

const Texture& TextureCache::Get(const std::string& path) {
  if (path.empty()) return whiteTexture;
  auto it = byPath.find(path);
  if (it != byPath.end()) return it->second;
  // A failed load is cached too, so a bad path is neither read nor warned about again. References
  // handed out stay valid as the map grows, since rehashing doesn't move its elements.
  return byPath.emplace(path, Load(path)).first->second;
}

const Texture& TextureCache::Glyphs(const GlyphAtlas& atlas) {
  // Atlases are told apart by address alone, so changed contents in the same atlas aren't uploaded
  // again.
  if (glyphSource == &atlas && glyphTexture.id) return glyphTexture;
  if (!atlas.loaded()) return whiteTexture;
  if (glyphTexture.id) glDeleteTextures(1, &glyphTexture.id);
  glyphSource = &atlas;
  glyphTexture.width = atlas.width();
  glyphTexture.height = atlas.height();
  glGenTextures(1, &glyphTexture.id);
  glBindTexture(GL_TEXTURE_2D, glyphTexture.id);
  // Rows are one byte per pixel and tightly packed; with GL's default alignment of 4, a width of
  // 10 would be read as 12 bytes per row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.coverage().data());
  // White glyphs whose alpha is the coverage, so text shares the shader of every other quad.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return glyphTexture;
}

}  // namespace quorb::platform
