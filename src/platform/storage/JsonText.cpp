#include "platform/storage/JsonText.h"

namespace quorb::platform {

int JsonText::Depth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > deepest) deepest = depth;
        if (deepest > limit) return deepest;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

std::string JsonText::Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) c = '?';
  }
  return out;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string* reason, int maxDepth) {
  if (Depth(text, maxDepth) > maxDepth) {
    if (reason) *reason = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    if (reason) {
      // "[json.exception.parse_error.101] parse error at line 2, column 4: …" → "line 2, column 4: …"
      std::string_view what = e.what();
      if (const auto at = what.find(" at line "); at != std::string_view::npos) what.remove_prefix(at + 4);
      else if (const auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
      *reason = Printable(what);
    }
    return std::nullopt;
  }
}

}  // namespace quorb::platform
