/*
 * Checks how text is broken into lines and turned into draw commands. The first test calls the
 * wrapping function alone with a fixed-width measurer; the others put a Text on the canvas, run
 * Layout and look at its lines, its draw command or what a raycast hits. As each character is as
 * wide as the font size, the characters that fit a line are simply width divided by size.
 */
#include "UiTestSupport.h"
#include "platform/ui/Text.h"

namespace quorb::platform::uitest {
namespace {

using Lines = std::vector<std::string>;

// Ten characters fit a line: width 100 at size 10, each character as wide as the size.
TEST(UiTextWrapTest, BreaksAtSpacesThenInsideWordsThatCannotFit) {
  struct Case {
    const char* name;
    const char* text;
    Lines lines;
  };
  // The limit is inclusive: "abcde abcd" is ten characters, exactly 100 wide, and stays whole,
  // while "hello world" would be 110 and breaks. The rest of a split word shares its line with the
  // next word, as in "klmno xy". The multi-byte case has eleven two-byte characters, of which ten
  // fit.
  const Case cases[] = {
      {"fits", "hello you", {"hello you"}},
      {"exactly full", "abcde abcd", {"abcde abcd"}},
      {"breaks at spaces", "hello world again", {"hello", "world", "again"}},
      {"newlines always break", "ab\ncd", {"ab", "cd"}},
      {"empty paragraph is an empty line", "ab\n\ncd", {"ab", "", "cd"}},
      {"long word breaks between characters", "abcdefghijklmno xy", {"abcdefghij", "klmno xy"}},
      {"multi-byte characters stay whole", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      {"spaces at a break are dropped", "aaaa    bbbb   ", {"aaaa", "bbbb"}},
      {"leading spaces stay", "  ab", {"  ab"}},
      {"carriage returns are ignored at line ends", "ab\r\ncd", {"ab", "cd"}},
  };
  FixedWidthMeasurer m;
  // Starts with more lines than any case yields, and is reused between cases, so old entries that
  // WrapLines left in place would show up.
  Lines out{"stale", "stale", "stale", "stale", "stale"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text::WrapLines(c.text, 100, 10, m, out);
    EXPECT_EQ(out, c.lines);
  }
}

class UiTextTest : public UiTest {
 protected:
  Text* Label(const char* s, Vec2 size) {
    auto* t = Box("label", nullptr, {0, 0}, size)->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = 20;
    return t;
  }
};

TEST_F(UiTextTest, LaysOutInItsRectangleAndDrawsScaledToTheWindow) {
  Text* t = Label("one two three four", {200, 100});  // ten characters of size 20 per line
  t->alignment = TextAlign::MiddleCenter;
  t->color = Color::Yellow();
  ui.Layout();
  ASSERT_EQ(ui.drawList().commands.size(), 1u);
  const UiDrawCommand& cmd = ui.drawList().commands[0];
  EXPECT_EQ(cmd.kind, UiDrawCommand::Kind::Text);
  // "one two three" is 13 characters or 260 units, too wide for 200; "three four" is ten and just
  // fits.
  EXPECT_EQ(cmd.lines, (Lines{"one two", "three four"}));
  EXPECT_FLOAT_EQ(cmd.fontSize, 10) << "size 20 on a canvas scaled by 0.5";
  EXPECT_EQ(cmd.align, TextAlign::MiddleCenter);
  EXPECT_EQ(cmd.color, Color::Yellow());
  // Two lines of 20, in canvas units rather than window pixels.
  EXPECT_FLOAT_EQ(t->preferredHeight(), 40);

  t->text = "a much longer sentence now";
  // 300 units hold 15 characters, so "a much longer" (13) fits but not the next word.
  t->rectTransform()->SetSizeDelta({300, 100});
  ui.Layout();
  EXPECT_EQ(ui.drawList().commands[0].lines, (Lines{"a much longer", "sentence now"})) << "changes lay it out again";
}

TEST_F(UiTextTest, OverflowAndTruncationModes) {
  // Wrapped at 200 units this makes three lines, 60 high; a height of 45 has room for two.
  Text* t = Label("one two three four five", {200, 45});
  t->verticalOverflow = VerticalWrapMode::Truncate;
  ui.Layout();
  EXPECT_EQ(t->lines(), (Lines{"one two", "three four"})) << "only whole lines that fit the height";
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  ui.Layout();
  EXPECT_EQ(t->lines(), (Lines{"one two three four five"}));
  t->text.clear();
  ui.Layout();
  EXPECT_TRUE(ui.drawList().commands.empty()) << "an empty text draws nothing";
}

TEST_F(UiTextTest, LabelsLetThePointerThroughUnlessAskedToCatchIt) {
  Image* back = ImageBox("back", nullptr, {0, 0}, {400, 400});
  // Made after `back` and just as large, so the label lies on top; a raycast finds `back` only
  // because the label does not catch the pointer by default.
  Text* t = Label("label", {400, 400});
  ui.Layout();
  EXPECT_EQ(ui.Raycast(At(0, 0)), back->gameObject());
  t->raycastTarget = true;
  ui.Layout();
  EXPECT_EQ(ui.Raycast(At(0, 0)), t->gameObject());
}

}  // namespace
}  // namespace quorb::platform::uitest
