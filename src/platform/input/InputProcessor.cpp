/*
 * Parses the text of a processor list into small value objects and applies one of them to a
 * vector. ParseList splits at commas outside parentheses, matches each name exactly and fills the
 * numbers through Param, appending in text order. Apply switches on the kind and reads the same
 * fields, so what `a` and `b` mean must agree between the two functions.
 */
#include "platform/input/InputProcessor.h"

#include <cmath>
#include <string>

#include "platform/log/Format.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace quorb::platform {
namespace {

// Strips spaces only, not tabs or line breaks. The result is a view into the same text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The value of `key=...` in "key=1,other=2", or `fallback`.
float Param(std::string_view params, std::string_view key, float fallback) {
  std::size_t start = 0;
  // `start` may equal the size, for empty params or after a trailing comma. substr still accepts
  // that and yields an empty item, after which the loop ends.
  while (start <= params.size()) {
    const std::size_t comma = params.find(',', start);
    const std::string_view item = Trim(params.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    const std::size_t eq = item.find('=');
    // Keys are case-sensitive and the first match decides, even when its value turns out to be
    // unreadable.
    if (eq != std::string_view::npos && Trim(item.substr(0, eq)) == key) {
      const std::string_view v = Trim(item.substr(eq + 1));
      // Words become numbers so that flags share this function: "invertX=false" gives 0, which
      // ParseList turns into flipX = false.
      if (v == "true") return 1;
      if (v == "false") return 0;
      // strtof needs a terminated string; parameter values are short.
      const std::string copy(v);
      char* end = nullptr;
      const float f = std::strtof(copy.c_str(), &end);
      // The whole value must be a number, so "0.5x" gives the fallback. The empty check is needed
      // because strtof stops at the terminator of an empty string as well.
      return end && *end == '\0' && !copy.empty() ? f : fallback;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fallback;
}

}  // namespace

Vec2 InputProcessor::Apply(Vec2 v) const {
  switch (kind) {
    case Kind::Scale: return v * a;
    case Kind::ScaleVector2: return {v.x * a, v.y * b};
    case Kind::Invert: return -v;
    case Kind::InvertVector2: return {flipX ? -v.x : v.x, flipY ? -v.y : v.y};
    case Kind::NormalizeVector2: {
      const float m = v.Length();
      // A zero vector is returned as it is to avoid dividing by zero. Short vectors are stretched
      // too: (0.3, 0.4) becomes (0.6, 0.8).
      return m > 0 ? v / m : v;
    }
    // Only x is clamped; y passes through.
    case Kind::Clamp: return {Mathf::Clamp(v.x, a, b), v.y};
    case Kind::AxisDeadzone: {
      const float m = std::fabs(v.x);
      if (m < a) return {0, v.y};
      const float sign = v.x < 0 ? -1.0f : 1.0f;
      // Rescales so that output starts from 0 at the edge of the zone instead of jumping. With a =
      // 0.125 and b = 0.925, x = -0.525 gives -0.5.
      return {m > b ? sign : sign * (m - a) / (b - a), v.y};
    }
    case Kind::StickDeadzone: {
      const float m = v.Length();
      // The second test matters when the minimum is 0 or less: a resting stick would otherwise
      // divide by its zero length below.
      if (m < a || m <= 0) return {0, 0};
      const float scaled = m > b ? 1.0f : (m - a) / (b - a);
      // Changes the length to `scaled` and keeps the direction.
      return v * (scaled / m);
    }
  }
  return v;
}

bool InputProcessor::ParseList(std::string_view text, std::vector<InputProcessor>& out) {
  bool ok = true;
  std::size_t i = 0;
  while (i < text.size()) {
    // One "name" or "name(params)"; commas inside the parentheses belong to the params.
    std::size_t end = i;
    int depth = 0;
    // Depth keeps "scaleVector2(x=10,y=10),invert" as two items instead of three.
    while (end < text.size() && (text[end] != ',' || depth > 0)) {
      if (text[end] == '(') ++depth;
      if (text[end] == ')') --depth;
      ++end;
    }
    const std::string_view item = Trim(text.substr(i, end - i));
    i = end + 1;
    // Empty items, as from a doubled comma, are passed over and do not make the result false.
    if (item.empty()) continue;
    const std::size_t open = item.find('(');
    const std::string_view name = Trim(item.substr(0, open));
    // Without a closing parenthesis rfind gives npos, the count becomes huge and substr takes
    // everything to the end of the item.
    const std::string_view params =
        open == std::string_view::npos ? std::string_view{} : item.substr(open + 1, item.rfind(')') - open - 1);
    InputProcessor p;
    if (name == "scale") {
      p.kind = Kind::Scale;
      p.a = Param(params, "factor", 1);
    } else if (name == "scaleVector2") {
      p.kind = Kind::ScaleVector2;
      p.a = Param(params, "x", 1);
      p.b = Param(params, "y", 1);
    } else if (name == "invert") {
      p.kind = Kind::Invert;
    } else if (name == "invertVector2") {
      p.kind = Kind::InvertVector2;
      // A missing flag counts as 1, so a plain "invertVector2" flips both axes.
      p.flipX = Param(params, "invertX", 1) != 0;
      p.flipY = Param(params, "invertY", 1) != 0;
    } else if (name == "normalizeVector2") {
      p.kind = Kind::NormalizeVector2;
    } else if (name == "clamp") {
      p.kind = Kind::Clamp;
      p.a = Param(params, "min", 0);
      p.b = Param(params, "max", 1);
    } else if (name == "axisDeadzone" || name == "stickDeadzone") {
      p.kind = name == "axisDeadzone" ? Kind::AxisDeadzone : Kind::StickDeadzone;
      p.a = Param(params, "min", 0.125f);
      p.b = Param(params, "max", 0.925f);
      // Keeps max above min, because Apply divides by b - a.
      if (p.b <= p.a) p.b = p.a + 1e-3f;
    } else {
      Log::Warning(Format("input: unknown processor \"{0}\" ignored", std::string(name)));
      ok = false;
      // Skips only this item; the processors before and after it are still appended.
      continue;
    }
    out.push_back(p);
  }
  return ok;
}

}  // namespace quorb::platform
