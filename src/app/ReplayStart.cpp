/*
 * Converts a ReplayStart to and from the JSON header of a replay file. FromHeader takes the fields
 * in a fixed order, checks the type and bounds of each before storing it, and stops at the first
 * bad one, so a caller gets a complete start or nothing. Limits are tested on the wide or still
 * encoded value, before it is narrowed or decoded.
 */
#include "app/ReplayStart.h"

#include "levels/LevelConfig.h"
#include "platform/storage/Base64.h"

namespace quorb {
namespace {

constexpr int kMinScreen = 16, kMaxScreen = 8192;
constexpr std::size_t kMaxVersionLength = 32;
constexpr std::size_t kMaxSecureEntries = 256;

}  // namespace

nlohmann::json ReplayStart::ToHeader() const {
  // Two numbers in braces become a JSON array, while pairs that begin with a string become object
  // members. The save goes in as base64 because its bytes need not be UTF-8, which JSON text
  // requires.
  nlohmann::json header{{"version", version},
                        {"seed", seed},
                        {"autoplay", autoplay},
                        {"devTools", devTools},
                        {"declinesOffers", declinesOffers},
                        {"size", {width, height}},
                        {"clock", clock.ticks},
                        {"save", platform::Base64::Encode(save)},
                        {"settings", settings},
                        {"secureSettings", secureSettings}};
  // No level is written as an explicit null, since FromHeader refuses a header without the key.
  header["level"] = level ? nlohmann::json{{"mode", LevelConfig::ModeName(level->first)}, {"number", level->second}}
                          : nlohmann::json(nullptr);
  return header;
}

std::optional<ReplayStart> ReplayStart::FromHeader(const nlohmann::json& header, std::string* error) {
  const auto fail = [error](const std::string& field, const std::string& reason) -> std::optional<ReplayStart> {
    if (error) *error = "line 1: field '" + field + "': " + reason;
    return std::nullopt;
  };
  // The pointer leads into `header`. A header that isn't an object finds nothing, so it fails at
  // the version.
  const auto field = [&header](const char* key) -> const nlohmann::json* {
    const auto it = header.find(key);
    return it == header.end() ? nullptr : &*it;
  };
  ReplayStart start;
  const nlohmann::json* v = field("version");
  if (!v || !v->is_string() || v->get_ref<const std::string&>().size() > kMaxVersionLength)
    return fail("version", "must be a short text");
  start.version = v->get<std::string>();
  v = field("seed");
  if (!v || !v->is_number_unsigned()) return fail("seed", "must be a whole number of at least 0");
  start.seed = v->get<std::uint64_t>();
  v = field("autoplay");
  if (!v || !v->is_boolean()) return fail("autoplay", "must be true or false");
  start.autoplay = v->get<bool>();
  // Absent in the first recordings: no panel.
  v = field("devTools");
  if (v && !v->is_boolean()) return fail("devTools", "must be true or false");
  start.devTools = v && v->get<bool>();
  // Absent in recordings made before the offer: such a run had nobody to answer it.
  v = field("declinesOffers");
  if (v && !v->is_boolean()) return fail("declinesOffers", "must be true or false");
  // Needs autoplay to be read already: without the key, an autoplay run gets false and any other
  // run true.
  start.declinesOffers = v ? v->get<bool>() : !start.autoplay;
  v = field("size");
  if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() || !(*v)[1].is_number_integer())
    return fail("size", "must be [width, height]");
  // Read as 64 bits and range-checked before the cast: 4294967312 would otherwise narrow to a
  // valid-looking 16.
  const auto w = (*v)[0].get<std::int64_t>(), h = (*v)[1].get<std::int64_t>();
  if (w < kMinScreen || w > kMaxScreen || h < kMinScreen || h > kMaxScreen)
    return fail("size", "must lie within 16…8192 pixels");
  start.width = static_cast<int>(w);
  start.height = static_cast<int>(h);
  v = field("clock");
  // A parsed non-negative number is held as unsigned, and is_number_integer accepts both kinds, so
  // anything above INT64_MAX is refused before it is read as signed.
  if (!v || !v->is_number_integer() || (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) ||
      v->get<std::int64_t>() < 0)
    return fail("clock", "must be a moment (a whole number of at least 0)");
  start.clock = platform::TimeSpan{v->get<std::int64_t>()};
  v = field("save");
  // Bounds the text before decoding: a full save of 1048576 bytes encodes to 1398104 characters,
  // and the limit works out at 1398105.
  if (!v || !v->is_string() || v->get_ref<const std::string&>().size() > MAX_SAVE_BYTES * 4 / 3 + 4)
    return fail("save", "must be base64 of at most " + std::to_string(MAX_SAVE_BYTES) + " bytes");
  auto save = platform::Base64::Decode(v->get_ref<const std::string&>());
  if (!save) return fail("save", "is not base64");
  start.save = std::move(*save);
  v = field("settings");
  // Measured on the compact dump, so spacing in the file doesn't count.
  if (!v || !v->is_object() || v->dump().size() > MAX_SETTINGS_BYTES)
    return fail("settings", "must be an object of at most " + std::to_string(MAX_SETTINGS_BYTES) + " bytes");
  start.settings = *v;
  v = field("secureSettings");
  if (!v || !v->is_object() || v->size() > kMaxSecureEntries)
    return fail("secureSettings", "must be an object of at most " + std::to_string(kMaxSecureEntries) + " entries");
  start.secureSettings = *v;
  v = field("level");
  if (!v) return fail("level", "missing");
  if (!v->is_null()) {
    if (!v->is_object() || !v->contains("mode") || !v->contains("number") || !(*v)["mode"].is_string() ||
        !(*v)["number"].is_number_integer())
      return fail("level", "must be null or {\"mode\": name, \"number\": n}");
    const auto mode = LevelConfig::ParseModeName((*v)["mode"].get<std::string>());
    const auto number = (*v)["number"].get<std::int64_t>();
    if (!mode) return fail("level.mode", "must be NewOrder or Classic");
    if (number < 1 || number > MAX_LEVEL) return fail("level.number", "must lie within 1…" + std::to_string(MAX_LEVEL));
    start.level = std::pair{*mode, static_cast<int>(number)};
  }
  return start;
}

}  // namespace quorb
