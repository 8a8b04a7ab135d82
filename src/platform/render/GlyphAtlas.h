#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/TextMeasurer.h"

namespace quorb::platform {

class FreeTypeLibrary;

// One font rasterised once into an 8-bit coverage atlas, covering Latin
// (Basic, Latin-1, Extended-A), Greek, Cyrillic and common punctuation and currency signs.
// It measures text for the UI (no GPU needed) and gives the renderer its glyph quads.
// Sizes are in pixels: a font size is the height from the lowest descender to the highest
// ascender, and glyphs scale linearly from the size the atlas was made at.
//
// A font file is outside input like any content: it is read and rasterised with FreeType, which
// is built to take hostile fonts (stb_truetype, used before, says plainly that it is not), with
// no hinting bytecode run and no glyph bitmap made that could not fit the atlas.
class GlyphAtlas final : public TextMeasurer {
 public:
  struct Glyph {
    // Quad corners relative to the pen on the baseline, y down, at the atlas's pixel height.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, 0..1, v down
    float advance = 0;
  };

  // The font the game draws with, inside the assets folder (it ships there with its licence).
  static constexpr const char* kDefaultFontFile = "fonts/DejaVuSans.ttf";
  // kDefaultFontFile in the assets folder; empty while the assets folder is not set.
  static std::string DefaultFontPath();

  // Reads and packs the font. On failure returns false with one line in `error` and leaves
  // the atlas empty (measuring then uses a fixed half-size advance per character).
  bool Load(const std::string& fontPath, std::string* error);
  // The same from the font file's bytes; false leaves the atlas empty, with the reason in
  // `error` when FreeType itself cannot be loaded (and nothing there for a font it refuses).
  bool LoadBytes(std::string_view font, std::string* error = nullptr);

  // The shared atlas of the default font, loaded on first use, after the assets folder is set
  // (a failure is logged once).
  static GlyphAtlas& Default();

  bool loaded() const { return !pixels.empty(); }
  // The glyph for a code point, or nullptr when the font or the atlas lacks it.
  const Glyph* Find(char32_t codepoint) const;
  // Find, falling back to '?' (and to an empty glyph), so drawing never fails.
  const Glyph& GlyphFor(char32_t codepoint) const;

  float Width(std::string_view utf8, float fontSize) const override;
  float LineHeight(float fontSize) const override;
  // Distance from the top of a line to its baseline.
  float Ascent(float fontSize) const;

  float pixelHeight() const { return atlasPixelHeight; }
  int width() const { return atlasWidth; }
  int height() const { return atlasHeight; }
  const std::vector<std::uint8_t>& coverage() const { return pixels; }
  int glyphCount() const { return static_cast<int>(glyphs.size()); }

 private:
  bool Pack(const FreeTypeLibrary& ft, const std::vector<unsigned char>& font, float pixelHeightToTry, int size);

  std::vector<std::uint8_t> pixels;
  std::vector<Glyph> glyphs;
  std::vector<std::int32_t> directIndex;                 // code points below kDirectLimit
  std::vector<std::pair<char32_t, std::int32_t>> extraIndex;  // the rest, sorted
  int atlasWidth = 0, atlasHeight = 0;
  float atlasPixelHeight = 48;
  float ascent = 0, descent = 0, lineGap = 0;  // at atlasPixelHeight
};

}  // namespace quorb::platform
