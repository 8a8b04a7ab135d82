/*
 * Pulls typed values out of parsed JSON into the caller's variables. A keyed reader looks its key
 * up and settles absence first, then type, then bounds; Name() and Vec3() pass the value they find
 * to ReadName() and ReadVec3(), which also take a value directly. Problems end in Fail(), and the
 * failure text it sets is the shared state that turns later reads into no-ops. In nlohmann::json,
 * find() on a non-object just reports the key absent, so RequireObject() has to come first for a
 * wrong type to be noticed.
 */
#include "levels/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/app/Assets.h"
#include "platform/storage/JsonText.h"

namespace quorb {

namespace {

// Messages quote at most this much of a value or key from the file.
constexpr std::size_t kQuotedChars = 40;

}  // namespace

std::string ContentReader::Number(double v) {
  // Below 1e15 a whole double is exact and fits a long long, so 7.0 prints as "7". Larger values
  // and infinity take the "%.6g" path, where the cast could otherwise overflow.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string ContentReader::Quote(std::string_view text) {
  // Cut before the conversion, so a huge value costs no more than a short one. The dots depend on
  // the input's length, not on that of the converted text.
  std::string out = platform::JsonText::Printable(text.substr(0, kQuotedChars));
  if (text.size() > kQuotedChars) out += "...";
  return out;
}

void ContentReader::Fail(std::string_view field, std::string_view reason) {
  if (!failure.empty()) return;
  // The prefix alone makes the text non-empty, so ok() is false from here on, whatever the reason
  // says.
  failure = file + ": ";
  if (!field.empty()) failure += "field '" + std::string(field) + "': ";
  failure += reason;
}

bool ContentReader::RequireObject(const json& value, std::string_view field) {
  if (!ok()) return false;
  if (value.is_object()) return true;
  Fail(field, field.empty() ? "the file must hold a JSON object" : "must be a JSON object");
  return false;
}

void ContentReader::RejectUnknown(const json& object, std::string_view path,
                                  std::initializer_list<std::string_view> known) {
  // A non-object is passed over without a message; reporting it is RequireObject()'s task.
  if (!ok() || !object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(known.begin(), known.end(), std::string_view(it.key())) == known.end()) {
      // The key comes from the file, so it is quoted, while `path` is built by the loader. One
      // unknown key is enough, as Fail() would drop the others.
      Fail(Member(path, Quote(it.key())), "unknown field");
      return;
    }
}

std::string ContentReader::Index(std::string_view path, size_t i) {
  return std::string(path) + "[" + std::to_string(i) + "]";
}

std::string ContentReader::Member(std::string_view path, std::string_view key) {
  if (path.empty()) return std::string(key);
  return std::string(path) + "." + std::string(key);
}

// At least one bound must be set: the last branch dereferences `max` without a test.
void ContentReader::FailRange(std::string_view field, const std::string& value, const std::optional<std::string>& min,
                              const std::optional<std::string>& max) {
  if (min && max)
    Fail(field, value + " is outside " + *min + "…" + *max);
  else if (min)
    Fail(field, value + " is below " + *min);
  else
    Fail(field, value + " is above " + *max);
}

void ContentReader::Int(const json& object, std::string_view path, std::string_view key, int* out, bool required,
                        std::optional<int> min, std::optional<int> max) {
  if (!ok()) return;
  const std::string field = Member(path, key);
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(field, "missing");
    return;
  }
  // The bounds always include the 32-bit range the value is kept in.
  const long long lo = min ? *min : INT32_MIN, hi = max ? *max : INT32_MAX;
  // With both bounds given the message shows the whole range: 7 for 1…5 gives "7 is outside 1…5".
  // Otherwise it names just the side that was crossed, which may be the 32-bit limit: 3000000000
  // with only a minimum "is above 2147483647".
  auto outOfRange = [&](const std::string& value, bool below) {
    if (min && max)
      FailRange(field, value, std::to_string(lo), std::to_string(hi));
    else if (below)
      FailRange(field, value, std::to_string(lo), std::nullopt);
    else
      FailRange(field, value, std::nullopt, std::to_string(hi));
  };
  // Has to come before the is_number_integer() test, which is true for unsigned values as well.
  // There, a number of 2^63 or more would be read as a negative long long.
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) return outOfRange(std::to_string(u), false);
    if (static_cast<long long>(u) < lo) return outOfRange(std::to_string(u), true);
    *out = static_cast<int>(u);
    return;
  }
  if (it->is_number_integer()) {
    const long long v = it->get<long long>();
    if (v < lo || v > hi) return outOfRange(std::to_string(v), v < lo);
    *out = static_cast<int>(v);
    return;
  }
  // Whole numbers too long for 64 bits arrive as floating point; they are out of range, not
  // "not whole".
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // 1e20 is reported as out of range, while 2.5 and also 60.0 fall through to the message below:
    // a number written with a fraction is not accepted as whole.
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) >= 0x1p63) return outOfRange(Number(d), d < 0);
  }
  Fail(field, "must be a whole number");
}

void ContentReader::Float(const json& object, std::string_view path, std::string_view key, float* out, bool required,
                          std::optional<float> min, std::optional<float> max) {
  if (!ok()) return;
  const std::string field = Member(path, key);
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(field, "missing");
    return;
  }
  // Integers pass too, so a file may write 2 for 2.0.
  if (!it->is_number()) {
    Fail(field, "must be a number");
    return;
  }
  const double v = it->get<double>();
  if (!std::isfinite(v)) {
    Fail(field, "must be a finite number");
    return;
  }
  // A double beyond a float's range would become infinite when stored; within it, the bounds are
  // compared as floats, as the value will be kept (0.1 as a float is not 0.1 as a double).
  const float lo = min ? *min : -MAX_FLOAT, hi = max ? *max : MAX_FLOAT;
  const bool fits = std::fabs(v) <= MAX_FLOAT;
  // `fits` is tested first because casting a double beyond float's range is undefined behaviour.
  // The cast matters at the edges: 0.05 in a file is slightly less than 0.05f as a double, yet
  // equals that minimum once cast.
  if (!fits || static_cast<float>(v) < lo || static_cast<float>(v) > hi) {
    // If only one bound is set, the value may still have crossed the other end of float's range;
    // the message then calls that end the smallest or largest float.
    if (min && max)
      FailRange(field, Number(v), Number(lo), Number(hi));
    else if (v < lo)
      FailRange(field, Number(v), min ? Number(lo) : "the smallest float " + Number(lo), std::nullopt);
    else
      FailRange(field, Number(v), std::nullopt, max ? Number(hi) : "the largest float " + Number(hi));
    return;
  }
  *out = static_cast<float>(v);
}

void ContentReader::Bool(const json& object, std::string_view path, std::string_view key, bool* out) {
  if (!ok()) return;
  auto it = object.find(key);
  if (it == object.end()) return;
  // A null fails here, as do 0 and 1; only a missing key keeps the default.
  if (!it->is_boolean()) {
    Fail(Member(path, key), "must be true or false");
    return;
  }
  *out = it->get<bool>();
}

void ContentReader::String(const json& object, std::string_view path, std::string_view key, std::string* out,
                           bool required) {
  if (!ok()) return;
  const std::string field = Member(path, key);
  auto it = object.find(key);
  // Unlike in the number readers, null counts as absent: an optional field keeps its default.
  if (it == object.end() || it->is_null()) {
    if (required) Fail(field, "missing");
    return;
  }
  if (!it->is_string()) {
    Fail(field, "must be a string");
    return;
  }
  *out = it->get<std::string>();
  // The empty text is already in `*out` when this fails, so callers must go by ok(), not by the
  // value.
  if (required && out->empty()) Fail(field, "must not be empty");
}

void ContentReader::Name(const json& object, std::string_view path, std::string_view key, std::string* out,
                         bool required) {
  if (!ok()) return;
  const std::string field = Member(path, key);
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    if (required) Fail(field, "missing");
    return;
  }
  // ReadName() refuses an empty name, so the optional "none" is handled before it. It clears
  // `*out`, whereas an absent key keeps the default.
  if (!required && it->is_string() && it->get_ref<const std::string&>().empty()) {
    out->clear();
    return;
  }
  ReadName(*it, field, out);
}

// True means `*out` was set; on failure it keeps its old value. `field` is used in messages as
// given, so for a list entry the caller can build it with Index().
bool ContentReader::ReadName(const json& value, std::string_view field, std::string* out) {
  if (!ok()) return false;
  if (!value.is_string()) {
    Fail(field, "must be a name");
    return false;
  }
  const std::string& name = value.get_ref<const std::string&>();
  if (name.empty()) {
    Fail(field, "must not be empty");
    return false;
  }
  if (!platform::Assets::IsPlainName(name)) {
    Fail(field, "'" + Quote(name) + "' is not a plain name (at most " + std::to_string(platform::Assets::MAX_NAME_LENGTH) +
                    " characters, no path separators, no '..', not starting with '.')");
    return false;
  }
  *out = name;
  return true;
}

const ContentReader::json* ContentReader::List(const json& object, std::string_view path, std::string_view key,
                                               std::size_t maxCount, bool required, std::size_t minCount) {
  if (!ok()) return nullptr;
  const std::string field = Member(path, key);
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(field, "missing");
    return nullptr;
  }
  if (!it->is_array()) {
    Fail(field, "must be a list");
    return nullptr;
  }
  // Both counts are inclusive, and they are checked here so that a caller can loop over the result
  // without a limit of its own.
  if (it->size() > maxCount) {
    Fail(field, "has " + std::to_string(it->size()) + " entries, more than the " + std::to_string(maxCount) +
                    " allowed");
    return nullptr;
  }
  if (it->size() < minCount) {
    Fail(field, "has " + std::to_string(it->size()) + " entries, needs at least " + std::to_string(minCount));
    return nullptr;
  }
  // Points into `object`, so it is valid only while that object lives unchanged.
  return &*it;
}

bool ContentReader::ReadVec3(const json& value, std::string_view field, platform::Vec3* out, float limit) {
  if (!ok()) return false;
  // The size test must stay ahead of the indexing: on a const array, nlohmann::json does not check
  // the index.
  if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
      !value[2].is_number()) {
    Fail(field, "must be a point [x, y, z]");
    return false;
  }
  // Gathered here first, so that a bad third coordinate does not leave a half-written point in
  // `*out`.
  double c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = value[static_cast<size_t>(i)].get<double>();
    if (!std::isfinite(c[i])) {
      Fail(field, "must hold finite numbers");
      return false;
    }
    // Checked as a float, the type the point is kept in: a finite double can be an infinite float.
    if (std::fabs(c[i]) > limit) {
      Fail(field, "coordinate " + Number(c[i]) + " is outside " + Number(-limit) + "…" + Number(limit));
      return false;
    }
  }
  *out = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
  return true;
}

void ContentReader::Color(const json& object, std::string_view path, std::string_view key, platform::Vec3* out) {
  if (!ok()) return;
  auto it = object.find(key);
  if (it == object.end()) return;
  const json& v = *it;
  bool fine = v.is_array() && v.size() == 3;
  // `fine` in the loop condition keeps a non-array or a list of the wrong length from being
  // indexed. A NaN fails both comparisons and is refused too.
  for (size_t i = 0; fine && i < 3; ++i)
    fine = v[i].is_number() && v[i].get<double>() >= 0 && v[i].get<double>() <= 1;
  if (!fine) {
    Fail(Member(path, key), "must be a colour [red, green, blue], each within 0…1");
    return;
  }
  *out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

void ContentReader::Vec3(const json& object, std::string_view path, std::string_view key, platform::Vec3* out,
                         bool required, float limit) {
  if (!ok()) return;
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(Member(path, key), "missing");
    return;
  }
  // The result can be ignored, because a failure is already recorded in the reader.
  ReadVec3(*it, Member(path, key), out, limit);
}

}  // namespace quorb
