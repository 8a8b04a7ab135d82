#pragma once
// Reads the fields of a content file (level record, level template, table) and turns the first
// problem into one message that names the file and the field:
//   levels/Classic/3.json: field 'colors': 7 is outside 1…5
// Every read after the first failure does nothing, so a loader can read all its fields and
// test ok() once at the end.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec3.h"

namespace quorb {

class ContentReader {
 public:
  using json = nlohmann::json;

  explicit ContentReader(std::string file) : file(std::move(file)) {}

  bool ok() const { return failure.empty(); }
  const std::string& error() const { return failure; }
  const std::string& fileName() const { return file; }

  // Records a failure (the first one wins). `field` is a path such as "tracks[1].points".
  void Fail(std::string_view field, std::string_view reason);

  // The object itself must be a JSON object; `field` names it in the message ("" = the file).
  bool RequireObject(const json& value, std::string_view field);
  // Fails on any key of `object` not in `known` (a misspelt field would otherwise be ignored
  // and its default used without a word).
  void RejectUnknown(const json& object, std::string_view path, std::initializer_list<std::string_view> known);

  // Optional fields keep `*out` when absent; required ones fail when absent.
  void Int(const json& object, std::string_view path, std::string_view key, int* out, bool required = false,
           std::optional<int> min = std::nullopt, std::optional<int> max = std::nullopt);
  void Float(const json& object, std::string_view path, std::string_view key, float* out, bool required = false,
             std::optional<float> min = std::nullopt, std::optional<float> max = std::nullopt);
  void Bool(const json& object, std::string_view path, std::string_view key, bool* out);
  void String(const json& object, std::string_view path, std::string_view key, std::string* out,
              bool required = false);
  // [x, y, z]
  void Vec3(const json& object, std::string_view path, std::string_view key, platform::Vec3* out,
            bool required = false);
  bool ReadVec3(const json& value, std::string_view field, platform::Vec3* out);

  // "tracks" + 2 → "tracks[2]"; "" + "colors" → "colors"; "setter" + "levelSpeed" → "setter.levelSpeed".
  static std::string Index(std::string_view path, size_t i);
  static std::string Member(std::string_view path, std::string_view key);

 private:
  // "v is outside lo…hi", "v is below lo" or "v is above hi", by the bounds that are set.
  void FailRange(std::string_view field, const std::string& value, const std::optional<std::string>& min,
                 const std::optional<std::string>& max);

  std::string file;
  std::string failure;
};

}  // namespace quorb
