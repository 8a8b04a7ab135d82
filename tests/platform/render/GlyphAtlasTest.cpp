/*
 * Checks glyph lookup, text measurement and UTF-8 decoding against a real font. The fixture loads
 * the font once for the suite into static members shared by its tests, and each of those tests
 * skips, giving the load error, when that load failed. The two tests at the end need no font and
 * so run without the fixture.
 */
#include <gtest/gtest.h>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/Utf8.h"

namespace quorb::platform {
namespace {

class RenderGlyphAtlasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    atlas = new GlyphAtlas();
    ok = atlas->Load(std::string(QUORB_TEST_ASSETS_DIR "/") + GlyphAtlas::kDefaultFontFile, &error);
    loadError = error;
  }
  static void TearDownTestSuite() {
    delete atlas;
    atlas = nullptr;
  }
  void SetUp() override {
    if (!ok) GTEST_SKIP() << "font missing (" << loadError << ")";
  }
  static GlyphAtlas* atlas;
  static bool ok;
  static std::string loadError;
};
GlyphAtlas* RenderGlyphAtlasTest::atlas = nullptr;
bool RenderGlyphAtlasTest::ok = false;
std::string RenderGlyphAtlasTest::loadError;

TEST_F(RenderGlyphAtlasTest, CoversLatinGreekAndCyrillic) {
  for (std::string_view word : {"Hello", "Größe", "Łódź", "Привет", "Γειά", "Ёжик", "€…"}) {
    SCOPED_TRACE(std::string(word));
    // The loop has no step of its own: Next moves i past the bytes it decoded.
    for (size_t i = 0; i < word.size();) {
      const char32_t cp = Utf8::Next(word, i);
      EXPECT_NE(atlas->Find(cp), nullptr) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
    // The bound is 38.4 whatever the word's length, so the two characters of "€…" must average
    // more than 19.2 each.
    EXPECT_GT(atlas->Width(word, 32), 32 * 0.3f * 4);
  }
  EXPECT_GT(atlas->glyphCount(), 700);
  EXPECT_EQ(atlas->Find(U'\u4E2D'), nullptr) << "CJK is not packed";
}

TEST_F(RenderGlyphAtlasTest, WidthsAddUpAndScaleWithSize) {
  const float hello = atlas->Width("Hello", 40), space = atlas->Width(" ", 40), world = atlas->Width("world", 40);
  EXPECT_NEAR(atlas->Width("Hello world", 40), hello + space + world, 1e-3f) << "a wrapper may sum word widths";
  EXPECT_NEAR(atlas->Width("Hello", 20), hello / 2, 1e-3f);
  EXPECT_GT(atlas->Width("WWW", 32), atlas->Width("iii", 32)) << "proportional, not fixed width";
  EXPECT_EQ(atlas->Width("", 32), 0);
  EXPECT_NEAR(atlas->LineHeight(64), 2 * atlas->LineHeight(32), 1e-3f);
  EXPECT_NEAR(atlas->LineHeight(32), 32, 8);  // descender to ascender plus the font's line gap
  EXPECT_LT(atlas->Ascent(32), atlas->LineHeight(32));
}

TEST_F(RenderGlyphAtlasTest, UnknownAndBrokenTextStillMeasures) {
  const float question = atlas->Width("?", 32);
  EXPECT_NEAR(atlas->Width("\u4E2D", 32), question, 1e-3f) << "a missing glyph draws as '?'";
  // 0xC3 opens a two-byte sequence whose second byte is absent here.
  EXPECT_NEAR(atlas->Width("\xC3", 32), atlas->Width("\uFFFD", 32), 1e-3f) << "a cut sequence is one replacement";
  // The literal is split because a hex escape takes every hex digit that follows, and 'b' is one.
  EXPECT_GT(atlas->Width("a\xFF" "b", 32), atlas->Width("ab", 32));
}

TEST(RenderGlyphAtlas, MissingFontFailsWithOneLine) {
  GlyphAtlas a;
  std::string error;
  EXPECT_FALSE(a.Load("/nonexistent/font.ttf", &error));
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
  EXPECT_FALSE(a.loaded());
  EXPECT_GT(a.Width("abc", 20), 0) << "falls back to a fixed advance";
}

TEST(RenderUtf8, DecodesEachLength) {
  // The characters take 1, 2, 2, 3 and 4 bytes, so i must land exactly on 12 for the loop to end
  // with five code points.
  const std::string_view s = "a\u00e9\u0416\u20ac\U0001F600";
  size_t i = 0;
  std::vector<char32_t> out;
  while (i < s.size()) out.push_back(Utf8::Next(s, i));
  EXPECT_EQ(out, (std::vector<char32_t>{U'a', U'\u00e9', U'\u0416', U'\u20ac', U'\U0001F600'}));
}

}  // namespace
}  // namespace quorb::platform
