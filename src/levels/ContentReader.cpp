#include "levels/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorb {

namespace {

std::string Number(double v) {
  if (std::floor(v) == v && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

void ContentReader::Fail(std::string_view field, std::string_view reason) {
  if (!failure.empty()) return;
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
  if (!ok() || !object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(known.begin(), known.end(), std::string_view(it.key())) == known.end()) {
      Fail(Member(path, it.key()), "unknown field");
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
  if (!it->is_number_integer()) {
    Fail(field, "must be a whole number");
    return;
  }
  const long long v = it->get<long long>();
  const long long lo = min ? *min : INT32_MIN, hi = max ? *max : INT32_MAX;
  if (v < lo || v > hi) {
    FailRange(field, std::to_string(v), min ? std::optional(std::to_string(*min)) : std::nullopt,
              max ? std::optional(std::to_string(*max)) : std::nullopt);
    return;
  }
  *out = static_cast<int>(v);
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
  if (!it->is_number()) {
    Fail(field, "must be a number");
    return;
  }
  const double v = it->get<double>();
  if (!std::isfinite(v)) {
    Fail(field, "must be a finite number");
    return;
  }
  if ((min && v < *min) || (max && v > *max)) {
    FailRange(field, Number(v), min ? std::optional(Number(*min)) : std::nullopt,
              max ? std::optional(Number(*max)) : std::nullopt);
    return;
  }
  *out = static_cast<float>(v);
}

void ContentReader::Bool(const json& object, std::string_view path, std::string_view key, bool* out) {
  if (!ok()) return;
  auto it = object.find(key);
  if (it == object.end()) return;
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
  if (it == object.end() || it->is_null()) {
    if (required) Fail(field, "missing");
    return;
  }
  if (!it->is_string()) {
    Fail(field, "must be a string");
    return;
  }
  *out = it->get<std::string>();
  if (required && out->empty()) Fail(field, "must not be empty");
}

bool ContentReader::ReadVec3(const json& value, std::string_view field, platform::Vec3* out) {
  if (!ok()) return false;
  if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
      !value[2].is_number()) {
    Fail(field, "must be a point [x, y, z]");
    return false;
  }
  const double x = value[0].get<double>(), y = value[1].get<double>(), z = value[2].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
    Fail(field, "must hold finite numbers");
    return false;
  }
  *out = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  return true;
}

void ContentReader::Vec3(const json& object, std::string_view path, std::string_view key, platform::Vec3* out,
                         bool required) {
  if (!ok()) return;
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(Member(path, key), "missing");
    return;
  }
  ReadVec3(*it, Member(path, key), out);
}

}  // namespace quorb
