#include "platform/ui/Text.h"

#include "platform/ui/TextMeasurer.h"

namespace quorb::platform {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Index just past the UTF-8 code point that starts at `i`.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

void Emit(std::vector<std::string>& out, std::size_t& count, std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  if (count < out.size())
    out[count].assign(line.data(), line.size());
  else
    out.emplace_back(line);
  ++count;
}

// One paragraph (no '\n'), greedy: as many words per line as fit. Leading spaces stay on
// the first line; the spaces where a line breaks are dropped.
void WrapParagraph(std::string_view p, float maxWidth, float size, const TextMeasurer& m,
                   std::vector<std::string>& out, std::size_t& count) {
  const std::size_t countBefore = count;
  std::size_t lineStart = 0;  // first byte of the current line
  std::size_t lineEnd = 0;    // end of the last word that fits on it
  bool lineHasWord = false;
  std::size_t i = 0;
  while (i < p.size()) {
    std::size_t wordStart = i;
    while (wordStart < p.size() && p[wordStart] == ' ') ++wordStart;
    if (wordStart >= p.size()) break;
    std::size_t wordEnd = wordStart;
    while (wordEnd < p.size() && p[wordEnd] != ' ') ++wordEnd;

    if (m.Width(p.substr(lineStart, wordEnd - lineStart), size) <= maxWidth) {
      lineEnd = wordEnd;
      lineHasWord = true;
      i = wordEnd;
      continue;
    }
    if (lineHasWord) {  // the word starts the next line
      Emit(out, count, p.substr(lineStart, lineEnd - lineStart));
      lineStart = lineEnd = i = wordStart;
      lineHasWord = false;
      continue;
    }
    // A word wider than a whole line: as many characters per line as fit, at least one.
    std::size_t cut = NextCodePoint(p, wordStart);
    while (cut < wordEnd) {
      const std::size_t next = NextCodePoint(p, cut);
      if (m.Width(p.substr(lineStart, next - lineStart), size) > maxWidth) break;
      cut = next;
    }
    if (cut >= wordEnd) {  // a one-character word wider than the line stands alone
      lineEnd = i = wordEnd;
      lineHasWord = true;
      continue;
    }
    Emit(out, count, p.substr(lineStart, cut - lineStart));
    lineStart = lineEnd = i = cut;
  }
  if (lineHasWord)
    Emit(out, count, p.substr(lineStart, lineEnd - lineStart));
  else if (count == countBefore)
    Emit(out, count, {});  // an empty paragraph is an empty line
}

}  // namespace

void Text::WrapLines(std::string_view text, float maxWidth, float size, const TextMeasurer& measurer,
                     std::vector<std::string>& out) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view paragraph = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (maxWidth > 0)
      WrapParagraph(paragraph, maxWidth, size, measurer, out, count);
    else
      Emit(out, count, paragraph);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  out.resize(count);
}

void Text::Relayout(const Rect& localRect, const TextMeasurer& measurer) {
  if (laidMeasurer == &measurer && laidSize == fontSize && laidWidth == localRect.width &&
      laidHeight == localRect.height && laidSpacing == lineSpacing && laidHorizontal == horizontalOverflow &&
      laidVertical == verticalOverflow && laidText == text)
    return;
  laidMeasurer = &measurer;
  laidSize = fontSize;
  laidWidth = localRect.width;
  laidHeight = localRect.height;
  laidSpacing = lineSpacing;
  laidHorizontal = horizontalOverflow;
  laidVertical = verticalOverflow;
  laidText.assign(text);
  laidLineHeight = measurer.LineHeight(fontSize) * lineSpacing;

  if (text.empty()) {
    laidLines.clear();
    return;
  }
  if (horizontalOverflow == HorizontalWrapMode::Wrap) {
    WrapLines(text, localRect.width, fontSize, measurer, laidLines);
  } else {
    WrapLines(text, 0, fontSize, measurer, laidLines);  // width 0: break at '\n' only
  }
  if (verticalOverflow == VerticalWrapMode::Truncate && laidLineHeight > 0) {
    const auto fit = static_cast<std::size_t>(localRect.height / laidLineHeight + 1e-4f);
    if (laidLines.size() > fit) laidLines.resize(fit);
  }
}

bool Text::FillCommand(UiDrawCommand& command, const Rect& localRect, float pixelScale, const TextMeasurer& measurer) {
  Relayout(localRect, measurer);
  if (laidLines.empty()) return false;
  command.kind = UiDrawCommand::Kind::Text;
  command.sprite.clear();
  command.fillAmount = 1;
  command.fillMethod = FillMethod::Horizontal;
  if (command.lines.size() > laidLines.size()) command.lines.resize(laidLines.size());
  for (std::size_t i = 0; i < laidLines.size(); ++i) {
    if (i < command.lines.size())
      command.lines[i].assign(laidLines[i]);
    else
      command.lines.push_back(laidLines[i]);
  }
  command.fontSize = fontSize * pixelScale;
  command.align = alignment;
  return true;
}

}  // namespace quorb::platform
