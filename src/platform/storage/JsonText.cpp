#include "platform/storage/JsonText.h"

#include <simdjson.h>

#include <cstdint>
#include <utility>

namespace quorb::platform {
namespace {

namespace dom = simdjson::dom;

// nlohmann reads "-0" as the integer 0, simdjson as the float -0.0: such a text is left to
// nlohmann, so that every value keeps the type it always had.
bool HoldsMinusZero(std::string_view text) {
  for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
    const char next = at + 2 < text.size() ? text[at + 2] : ' ';
    if (next != '.' && next != 'e' && next != 'E') return true;
  }
  return false;
}

// The value as nlohmann's reader makes it: a non-negative integer is unsigned, and of a name
// given twice in an object the last value stays.
nlohmann::json ToJson(dom::element e) {
  switch (e.type()) {
    case dom::element_type::OBJECT: {
      nlohmann::json::object_t object;
      for (const dom::key_value_pair field : dom::object(e)) object.insert_or_assign(std::string(field.key), ToJson(field.value));
      return nlohmann::json(std::move(object));
    }
    case dom::element_type::ARRAY: {
      const dom::array list(e);
      nlohmann::json::array_t array;
      array.reserve(list.size());
      for (const dom::element item : list) array.push_back(ToJson(item));
      return nlohmann::json(std::move(array));
    }
    case dom::element_type::STRING: return nlohmann::json(std::string(std::string_view(e)));
    case dom::element_type::INT64: {
      const std::int64_t v = std::int64_t(e);
      return v >= 0 ? nlohmann::json(static_cast<std::uint64_t>(v)) : nlohmann::json(v);
    }
    case dom::element_type::UINT64: return nlohmann::json(std::uint64_t(e));
    case dom::element_type::DOUBLE: return nlohmann::json(double(e));
    case dom::element_type::BOOL: return nlohmann::json(bool(e));
    case dom::element_type::NULL_VALUE: return nlohmann::json(nullptr);
  }
  return nlohmann::json(nullptr);
}

// simdjson takes a text in about half the time nlohmann's reader does; what it turns down
// (a syntax error, a number beyond 64 bits, nesting past MAX_DEPTH) nlohmann reads or names.
std::optional<nlohmann::json> FastParse(std::string_view text) {
  if (HoldsMinusZero(text)) return std::nullopt;
  thread_local dom::parser parser;
  // Never deeper than the limit: a text past it goes the way that names the limit.
  thread_local const bool limited = parser.allocate(std::size_t{64} << 10, JsonText::MAX_DEPTH) == simdjson::SUCCESS;
  if (!limited) return std::nullopt;
  dom::element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  return ToJson(root);
}

}  // namespace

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
  // The fast parser keeps MAX_DEPTH itself; a text it turns down, or one held to a tighter
  // limit, has its nesting looked at and goes to nlohmann.
  if (maxDepth >= MAX_DEPTH)
    if (std::optional<nlohmann::json> value = FastParse(text)) return value;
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
