/*
 * Turns a font into one texture of glyph coverage plus the metrics needed to lay out text with it.
 * Load reads the file and LoadBytes tries a few pixel heights through Pack, which renders the
 * glyphs with FreeType, places them with stb_rect_pack and then fills the members. Lookups go from
 * code point to index to glyph, and the measuring methods scale metrics kept at the atlas's pixel
 * height to the requested font size. Default shares one atlas, made on first use.
 */
#include "platform/render/GlyphAtlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/render/FreeTypeLibrary.h"
#include "platform/render/Utf8.h"
#include "platform/storage/RegularFile.h"

namespace quorb::platform {
namespace {

// Code points below this index a flat table of 1328 entries; the rest are found by binary search.
constexpr char32_t kDirectLimit = 0x0530;  // through Cyrillic

// Both ends are included.
struct CodeRange {
  char32_t first, last;
};
// Latin (Basic, Latin-1, Extended-A), Greek and Coptic, Cyrillic, then punctuation (dashes,
// quotes, ellipsis), currency signs and a few symbols that game texts use (infinity, stars, heart,
// ticks).
constexpr CodeRange kRanges[] = {
    {0x0020, 0x007E}, {0x00A0, 0x017F}, {0x0370, 0x03FF}, {0x0400, 0x04FF},
    {0x2010, 0x2027}, {0x2030, 0x203A}, {0x20A0, 0x20BF}, {0x2116, 0x2122}, {0x2190, 0x2193},
    {0x221E, 0x221E}, {0x2605, 0x2606}, {0x2665, 0x2665}, {0x2713, 0x2717}, {0xFFFD, 0xFFFD},
};

// Sizes tried in turn until the glyphs fit; 48 px fits a 1024² atlas with room to spare.
constexpr float kPixelHeights[] = {48, 40, 32};
constexpr int kAtlasSize = 1024;
constexpr std::size_t kMaxFontBytes = std::size_t{32} << 20;  // DejaVu Sans is 0.75 MB, big CJK fonts ~20 MB
constexpr int kPadding = 2;  // texels between glyphs, so linear filtering and mipmaps don't bleed

// One FreeType face over the font's bytes, released with it.
class Face {
 public:
  Face(const FreeTypeLibrary& ft, const std::vector<unsigned char>& font) : ft(ft) {
    if (ft.FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      return;
    }
    // FreeType reads from these bytes without copying them, so the font vector must outlive the
    // Face.
    if (ft.FT_New_Memory_Face(library, font.data(), static_cast<FT_Long>(font.size()), 0, &face) != 0) face = nullptr;
  }
  // The face goes before its library: FT_Done_FreeType also destroys the faces still open, so the
  // other order would release this one twice.
  ~Face() {
    if (face) ft.FT_Done_Face(face);
    if (library) ft.FT_Done_FreeType(library);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  FT_Face get() const { return face; }

 private:
  const FreeTypeLibrary& ft;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

}  // namespace

// Makes one attempt at one pixel height. The members are written only once every rendered glyph
// has a place, so a failed attempt changes nothing and the next height can be tried.
bool GlyphAtlas::Pack(const FreeTypeLibrary& ft, const std::vector<unsigned char>& font, float px, int size) {
  const Face holder(ft, font);
  const FT_Face face = holder.get();
  // Only scalable fonts size to any pixel height; the height from the lowest descender to the
  // highest ascender is the one asked for.
  if (!face || !FT_IS_SCALABLE(face) || face->ascender <= face->descender) return false;
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
  // FreeType takes sizes in 1/64 pixel: 48 px becomes 3072.
  request.height = static_cast<FT_Long>(px * 64);
  if (ft.FT_Request_Size(face, &request) != 0) return false;

  struct Rendered {
    char32_t codepoint;
    Glyph glyph;
    int width, rows;
    std::vector<std::uint8_t> coverage;
  };
  std::vector<Rendered> rendered;
  // Glyphs whose bitmaps together outgrow the atlas cannot all be packed: stop making them.
  const size_t atlasTexels = static_cast<size_t>(size) * static_cast<size_t>(size);
  size_t texels = 0;
  for (const CodeRange& r : kRanges)
    for (char32_t c = r.first; c <= r.last; ++c) {
      // Index 0 means the font lacks the character. It is left out, so GlyphFor later falls back
      // to the question mark.
      const FT_UInt index = ft.FT_Get_Char_Index(face, c);
      // Unhinted: no font bytecode runs, and the outlines scale as drawn.
      if (index == 0 || ft.FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
      const FT_GlyphSlot slot = face->glyph;
      // A glyph larger than the atlas could never be packed; its bitmap is not even made.
      if (slot->metrics.width > static_cast<FT_Pos>(size) * 64 || slot->metrics.height > static_cast<FT_Pos>(size) * 64)
        continue;
      if (ft.FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
      const FT_Bitmap& b = slot->bitmap;
      // The copy below needs one byte per texel and rows stored top to bottom; the pitch test also
      // refuses negative pitches. A gray bitmap without texels passes, so a blank character keeps
      // its advance.
      if (b.pixel_mode != FT_PIXEL_MODE_GRAY || static_cast<int>(b.width) > size || static_cast<int>(b.rows) > size ||
          b.pitch < static_cast<int>(b.width))
        continue;
      // Padding is not counted, so staying under the limit does not promise a fit; the packer
      // decides that.
      texels += static_cast<size_t>(b.width) * b.rows;
      if (texels > atlasTexels) return false;
      Rendered g{c, {}, static_cast<int>(b.width), static_cast<int>(b.rows), {}};
      // The next FT_Load_Glyph reuses the slot, so the coverage is copied out now, without row
      // padding: with width 5 and pitch 8, row 2 moves from byte 16 to byte 10.
      g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
      for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x)
          g.coverage[static_cast<size_t>(y * g.width + x)] =
              b.buffer[static_cast<std::ptrdiff_t>(y) * b.pitch + x];
      g.glyph.x0 = static_cast<float>(slot->bitmap_left);
      // bitmap_top counts upwards from the baseline, while y here grows downwards from it: a top
      // of 35 with 45 rows gives y0 = -35 and y1 = 10.
      g.glyph.y0 = static_cast<float>(-slot->bitmap_top);
      g.glyph.x1 = g.glyph.x0 + static_cast<float>(g.width);
      g.glyph.y1 = g.glyph.y0 + static_cast<float>(g.rows);
      g.glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
      rendered.push_back(std::move(g));
    }
  if (rendered.empty()) return false;

  std::vector<stbrp_rect> rects(rendered.size());
  for (size_t i = 0; i < rendered.size(); ++i) {
    // The id ties a rectangle to its glyph, so the copying below does not rely on the array's
    // order.
    rects[i].id = static_cast<int>(i);
    rects[i].w = rendered[i].width + kPadding;
    rects[i].h = rendered[i].rows + kPadding;
  }
  // One node per texel of width lets stb_rect_pack place at full precision; with fewer it may
  // round widths up.
  std::vector<stbrp_node> nodes(static_cast<size_t>(size));
  stbrp_context packer;
  stbrp_init_target(&packer, size, size, nodes.data(), static_cast<int>(nodes.size()));
  if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return false;

  // Starts zeroed, so the padding between glyphs has no coverage.
  std::vector<std::uint8_t> bitmap(static_cast<size_t>(size) * static_cast<size_t>(size));
  glyphs.clear();
  directIndex.assign(kDirectLimit, -1);
  extraIndex.clear();
  const float inv = 1.0f / static_cast<float>(size);
  for (const stbrp_rect& rect : rects) {
    Rendered& g = rendered[static_cast<size_t>(rect.id)];
    for (int y = 0; y < g.rows; ++y)
      std::copy_n(g.coverage.begin() + static_cast<std::ptrdiff_t>(y * g.width), g.width,
                  bitmap.begin() + static_cast<std::ptrdiff_t>((rect.y + y) * size + rect.x));
    // Texture coordinates leave the padding out: a glyph 64 wide at x = 512 in a 1024 atlas spans
    // 0.5 to 0.5625.
    g.glyph.u0 = static_cast<float>(rect.x) * inv;
    g.glyph.v0 = static_cast<float>(rect.y) * inv;
    g.glyph.u1 = static_cast<float>(rect.x + g.width) * inv;
    g.glyph.v1 = static_cast<float>(rect.y + g.rows) * inv;
  }
  for (const Rendered& g : rendered) {
    const auto index = static_cast<std::int32_t>(glyphs.size());
    glyphs.push_back(g.glyph);
    if (g.codepoint < kDirectLimit) directIndex[g.codepoint] = index;
    else extraIndex.emplace_back(g.codepoint, index);
  }
  // Find searches this list by bisection, so it must stay ordered by code point even if kRanges
  // does not.
  std::sort(extraIndex.begin(), extraIndex.end());

  // Line metrics from the font's own, at the size asked for.
  const float scale = px / static_cast<float>(face->ascender - face->descender);
  // With ascender 1900, descender -500 and px 48 the scale is 0.02, giving ascent 38 and descent
  // 10; descent is stored as a positive number. A font height of 2500 would leave a lineGap of 2.
  ascent = static_cast<float>(face->ascender) * scale;
  descent = static_cast<float>(-face->descender) * scale;
  lineGap = std::max(0.0f, static_cast<float>(face->height - (face->ascender - face->descender)) * scale);
  atlasPixelHeight = px;
  atlasWidth = atlasHeight = size;
  pixels = std::move(bitmap);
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
  std::string why;
  if (!LoadBytes(*bytes, &why)) {
    // Pack reports no text, so an empty reason means FreeType loaded but no pixel height worked.
    if (error) *error = why.empty() ? "font " + fontPath + " is not a usable TrueType font or its glyphs do not fit the atlas"
                                    : "cannot read font " + fontPath + ": " + why;
    return false;
  }
  return true;
}

bool GlyphAtlas::LoadBytes(std::string_view bytes, std::string* error) {
  const FreeTypeLibrary* ft = FreeTypeLibrary::Get(error);
  const std::vector<unsigned char> font(bytes.begin(), bytes.end());
  // The largest height that fits wins, as it keeps the most detail.
  if (ft)
    for (float px : kPixelHeights)
      if (Pack(*ft, font, px, kAtlasSize)) return true;
  pixels.clear();
  glyphs.clear();
  return false;
}

std::string GlyphAtlas::DefaultFontPath() {
  return Assets::Path().empty() ? std::string() : Assets::File(kDefaultFontFile);
}

// The first call loads the atlas and later ones return it even if that failed, so the assets
// folder must be set before then.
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

// The result points into glyphs, so it must not be kept across another load.
const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t cp) const {
  if (cp < kDirectLimit) {
    if (directIndex.empty()) return nullptr;
    const std::int32_t i = directIndex[cp];
    return i < 0 ? nullptr : &glyphs[static_cast<size_t>(i)];
  }
  // Stored indices are at least 0, so pairing cp with -1 lands on its entry, if there is one.
  auto it = std::lower_bound(extraIndex.begin(), extraIndex.end(), std::pair<char32_t, std::int32_t>{cp, -1});
  if (it == extraIndex.end() || it->first != cp) return nullptr;
  return &glyphs[static_cast<size_t>(it->second)];
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(char32_t cp) const {
  // Static, because a reference to it is returned.
  static const Glyph kEmpty{};
  if (const Glyph* g = Find(cp)) return *g;
  if (const Glyph* g = Find(U'?')) return *g;
  return kEmpty;
}

// Adds up advances over the whole text; a line break adds nothing and does not restart the sum.
// Two advances of 24 in a 48 px atlas measure 24 at font size 24. Without a font each character
// counts as half the font size.
float GlyphAtlas::Width(std::string_view utf8, float fontSize) const {
  float w = 0;
  for (size_t i = 0; i < utf8.size();) {
    // Next moves i forward; the loop has no step of its own.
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
  // Half the line gap goes above the text: ascent 38 and gap 2 at 48 px put the baseline 19.5 down
  // at font size 24.
  return (ascent + lineGap * 0.5f) * fontSize / atlasPixelHeight;
}

}  // namespace quorb::platform
