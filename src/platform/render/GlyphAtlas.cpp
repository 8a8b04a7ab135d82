#include "platform/render/GlyphAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <optional>

#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/render/Utf8.h"
#include "platform/storage/RegularFile.h"

namespace quorb::platform {
namespace {

constexpr char32_t kDirectLimit = 0x0530;  // through Cyrillic

struct CodeRange {
  char32_t first, last;
};
// Latin (Basic, Latin-1, Extended-A), Greek and Coptic, Cyrillic, then punctuation (dashes,
// quotes, ellipsis), currency signs and a few symbols that game texts use.
constexpr CodeRange kRanges[] = {
    {0x0020, 0x007E}, {0x00A0, 0x017F}, {0x0370, 0x03FF}, {0x0400, 0x04FF},
    {0x2010, 0x2027}, {0x2030, 0x203A}, {0x20A0, 0x20BF}, {0x2116, 0x2122}, {0x2190, 0x2193},
    {0x2605, 0x2606}, {0x2713, 0x2717}, {0xFFFD, 0xFFFD},
};

// Sizes tried in turn until the glyphs fit; 48 px fits a 1024² atlas with room to spare.
constexpr float kPixelHeights[] = {48, 40, 32};
constexpr int kAtlasSize = 1024;
constexpr std::size_t kMaxFontBytes = std::size_t{32} << 20;  // DejaVu Sans is 0.75 MB, big CJK fonts ~20 MB
constexpr int kPadding = 2;  // texels between glyphs, so linear filtering and mipmaps don't bleed

}  // namespace

bool GlyphAtlas::Pack(const std::vector<unsigned char>& font, float px, int size) {
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) return false;
  std::vector<std::uint8_t> bitmap(static_cast<size_t>(size) * static_cast<size_t>(size));
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, bitmap.data(), size, size, 0, kPadding, nullptr)) return false;
  stbtt_PackSetOversampling(&pc, 1, 1);

  std::vector<int> codepoints;
  for (const CodeRange& r : kRanges)
    for (char32_t c = r.first; c <= r.last; ++c)
      if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0) codepoints.push_back(static_cast<int>(c));
  std::vector<stbtt_packedchar> packed(codepoints.size());
  stbtt_pack_range range{};
  range.font_size = px;
  range.array_of_unicode_codepoints = codepoints.data();
  range.num_chars = static_cast<int>(codepoints.size());
  range.chardata_for_range = packed.data();
  const int ok = stbtt_PackFontRanges(&pc, font.data(), 0, &range, 1);
  stbtt_PackEnd(&pc);
  if (!ok) return false;

  const float scale = stbtt_ScaleForPixelHeight(&info, px);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  ascent = static_cast<float>(asc) * scale;
  descent = static_cast<float>(-desc) * scale;
  lineGap = static_cast<float>(gap) * scale;
  atlasPixelHeight = px;
  atlasWidth = atlasHeight = size;
  pixels = std::move(bitmap);

  glyphs.clear();
  directIndex.assign(kDirectLimit, -1);
  extraIndex.clear();
  const float inv = 1.0f / static_cast<float>(size);
  for (size_t i = 0; i < codepoints.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    Glyph g;
    g.x0 = p.xoff;
    g.y0 = p.yoff;
    g.x1 = p.xoff2;
    g.y1 = p.yoff2;
    g.u0 = p.x0 * inv;
    g.v0 = p.y0 * inv;
    g.u1 = p.x1 * inv;
    g.v1 = p.y1 * inv;
    g.advance = p.xadvance;
    const auto index = static_cast<std::int32_t>(glyphs.size());
    glyphs.push_back(g);
    const auto cp = static_cast<char32_t>(codepoints[i]);
    if (cp < kDirectLimit) directIndex[cp] = index;
    else extraIndex.emplace_back(cp, index);
  }
  std::sort(extraIndex.begin(), extraIndex.end());
  return true;
}

bool GlyphAtlas::Load(const std::string& fontPath, std::string* error) {
  // Only a regular file of a font's size: a pipe would block the read, anything huge is no font.
  std::string reason;
  const std::optional<std::string> bytes = RegularFile::Read(fontPath, kMaxFontBytes, &reason);
  if (!bytes || bytes->empty()) {
    if (error) *error = "cannot read font " + fontPath + ": " + (bytes ? std::string("the file is empty") : reason);
    return false;
  }
  if (!LoadBytes(*bytes)) {
    if (error) *error = "font " + fontPath + " is not a usable TrueType font or its glyphs do not fit the atlas";
    return false;
  }
  return true;
}

bool GlyphAtlas::LoadBytes(std::string_view bytes) {
  const std::vector<unsigned char> font(bytes.begin(), bytes.end());
  for (float px : kPixelHeights)
    if (Pack(font, px, kAtlasSize)) return true;
  pixels.clear();
  glyphs.clear();
  return false;
}

std::string GlyphAtlas::DefaultFontPath() {
  return Assets::Path().empty() ? std::string() : Assets::File(kDefaultFontFile);
}

GlyphAtlas& GlyphAtlas::Default() {
  static GlyphAtlas atlas = [] {
    GlyphAtlas a;
    std::string error;
    const std::string path = DefaultFontPath();
    if (path.empty()) error = std::string("cannot read font ") + kDefaultFontFile + ": the assets folder is not set";
    if (path.empty() || !a.Load(path, &error)) Log::Error("[GlyphAtlas] " + error + "; text will not be drawn");
    return a;
  }();
  return atlas;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t cp) const {
  if (cp < kDirectLimit) {
    if (directIndex.empty()) return nullptr;
    const std::int32_t i = directIndex[cp];
    return i < 0 ? nullptr : &glyphs[static_cast<size_t>(i)];
  }
  auto it = std::lower_bound(extraIndex.begin(), extraIndex.end(), std::pair<char32_t, std::int32_t>{cp, -1});
  if (it == extraIndex.end() || it->first != cp) return nullptr;
  return &glyphs[static_cast<size_t>(it->second)];
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(char32_t cp) const {
  static const Glyph kEmpty{};
  if (const Glyph* g = Find(cp)) return *g;
  if (const Glyph* g = Find(U'?')) return *g;
  return kEmpty;
}

float GlyphAtlas::Width(std::string_view utf8, float fontSize) const {
  float w = 0;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = Utf8::Next(utf8, i);
    if (cp == U'\n') continue;
    w += loaded() ? GlyphFor(cp).advance : atlasPixelHeight * 0.5f;
  }
  return w * fontSize / atlasPixelHeight;
}

float GlyphAtlas::LineHeight(float fontSize) const {
  if (!loaded()) return fontSize * 1.2f;
  return (ascent + descent + lineGap) * fontSize / atlasPixelHeight;
}

float GlyphAtlas::Ascent(float fontSize) const {
  if (!loaded()) return fontSize * 0.8f;
  return (ascent + lineGap * 0.5f) * fontSize / atlasPixelHeight;
}

}  // namespace quorb::platform
