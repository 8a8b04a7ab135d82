#pragma once
// Reads the fields of a content file (level record, level template, table) and turns the first
// problem into one message that names the file and the field:
//   levels/Classic/3.json: field 'colors': 7 is outside 1…5
// Every read after the first failure does nothing, so a loader can read all its fields and
// test ok() once at the end.
//
// Content is outside input, so every reader here checks a value in the type it is stored in (a
// number beyond a float's range is refused, not turned into infinity; a whole number beyond 32
// bits is refused, not wrapped), every list has an upper bound, and names are plain names that
// cannot reach outside their folder. A message quotes input only in printable, shortened form,
// so it stays one line whatever the file holds.
#include <cstddef>
#include <limits>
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

  // The largest float a field may hold when its reader sets no bound of its own.
  static constexpr float MAX_FLOAT = std::numeric_limits<float>::max();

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

  // Optional fields keep `*out` when absent; required ones fail when absent. A whole number is
  // always checked against the 32-bit range it is stored in, besides the bounds given.
  void Int(const json& object, std::string_view path, std::string_view key, int* out, bool required = false,
           std::optional<int> min = std::nullopt, std::optional<int> max = std::nullopt);
  // A finite number within the bounds, and always within a float's range.
  void Float(const json& object, std::string_view path, std::string_view key, float* out, bool required = false,
             std::optional<float> min = std::nullopt, std::optional<float> max = std::nullopt);
  void Bool(const json& object, std::string_view path, std::string_view key, bool* out);
  void String(const json& object, std::string_view path, std::string_view key, std::string* out,
              bool required = false);
  // A template or asset name: a plain name (see platform::Assets::IsPlainName). An optional
  // name may be empty ("none").
  void Name(const json& object, std::string_view path, std::string_view key, std::string* out, bool required = false);
  bool ReadName(const json& value, std::string_view field, std::string* out);
  // [x, y, z], each coordinate within ±`limit`.
  void Vec3(const json& object, std::string_view path, std::string_view key, platform::Vec3* out,
            bool required = false, float limit = MAX_FLOAT);
  bool ReadVec3(const json& value, std::string_view field, platform::Vec3* out, float limit = MAX_FLOAT);
  // [red, green, blue], each within 0…1.
  void Color(const json& object, std::string_view path, std::string_view key, platform::Vec3* out);
  // The array under `key` with between `minCount` and `maxCount` entries, or nullptr (absent and
  // not required, or a failure recorded).
  const json* List(const json& object, std::string_view path, std::string_view key, std::size_t maxCount,
                   bool required = false, std::size_t minCount = 0);

  // "tracks" + 2 → "tracks[2]"; "" + "colors" → "colors"; "setter" + "levelSpeed" → "setter.levelSpeed".
  static std::string Index(std::string_view path, size_t i);
  static std::string Member(std::string_view path, std::string_view key);
  // Input as a message may quote it: printable ASCII, at most a few dozen characters.
  static std::string Quote(std::string_view text);
  // A number as messages write it: whole numbers in full, others in six significant digits.
  static std::string Number(double value);

 private:
  // "v is outside lo…hi", "v is below lo" or "v is above hi", by the bounds that are set.
  void FailRange(std::string_view field, const std::string& value, const std::optional<std::string>& min,
                 const std::optional<std::string>& max);

  std::string file;
  std::string failure;
};

}  // namespace quorb
