// The glyph atlas from any font bytes: no font is trusted, so a broken or hostile one is
// refused, and one that loads gives finite metrics and glyphs inside the atlas.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/render/GlyphAtlas.h"

using namespace quorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::GlyphAtlas atlas;
  if (!atlas.LoadBytes(fuzz::Text(data, size))) {
    QUORB_FUZZ_CHECK(!atlas.loaded() && atlas.glyphCount() == 0);
    return 0;
  }
  QUORB_FUZZ_CHECK(atlas.glyphCount() > 0);
  QUORB_FUZZ_CHECK(atlas.coverage().size() == static_cast<size_t>(atlas.width()) * static_cast<size_t>(atlas.height()));
  QUORB_FUZZ_CHECK(std::isfinite(atlas.LineHeight(32)) && std::isfinite(atlas.Ascent(32)));
  for (char32_t c = 0x20; c < 0x7f; ++c)
    if (const auto* g = atlas.Find(c))
      QUORB_FUZZ_CHECK(g->u0 >= 0 && g->v0 >= 0 && g->u1 <= 1 && g->v1 <= 1 && std::isfinite(g->advance));
  QUORB_FUZZ_CHECK(std::isfinite(atlas.Width("Quorb \xE2\x82\xAC \xD0\x96", 32)));
  return 0;
}
