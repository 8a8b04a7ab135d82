/*
 * Turns the pool's JSON asset into a PoolSettings, or into nothing plus one line of error. Load
 * settles whether there is a file and parses it, then FromJson checks it from the outside in: the
 * object, its keys, the list, then each entry. Checking stops at the first mistake, and entries
 * gather in a local value, so a caller never gets a partly read list.
 */
#include "pool/PoolSettings.h"

#include <cstdint>
#include <filesystem>

#include "platform/app/Assets.h"

namespace quorb {

namespace {

// Field(3, "Count") gives "Entries[3].Count"; an empty key names the entry itself, "Entries[3]".
std::string Field(size_t i, std::string_view key) {
  return "Entries[" + std::to_string(i) + "]" + (key.empty() ? "" : "." + std::string(key));
}

}  // namespace

std::optional<PoolSettings> PoolSettings::FromJson(const nlohmann::json& json, std::string_view file,
                                                   std::string* error) {
  auto fail = [&](const std::string& field, const std::string& reason) -> std::optional<PoolSettings> {
    if (error) *error = std::string(file) + ": field '" + field + "': " + reason;
    return std::nullopt;
  };
  if (!json.is_object()) {
    if (error) *error = std::string(file) + ": the file must hold a JSON object";
    return std::nullopt;
  }
  // Unknown keys are refused, so a misspelt "entries" is reported rather than ignored. A key that
  // is not a plain name shows as "?", which keeps its text out of the message.
  for (const auto& [key, value] : json.items())
    if (key != "Entries") return fail(platform::Assets::IsPlainName(key) ? key : "?", "unknown field");
  const auto entries = json.find("Entries");
  if (entries == json.end() || !entries->is_array()) return fail("Entries", "must be a list");
  if (entries->size() > MAX_ENTRIES)
    return fail("Entries", "has " + std::to_string(entries->size()) + " entries, more than the " +
                               std::to_string(MAX_ENTRIES) + " allowed");
  PoolSettings settings;
  for (size_t i = 0; i < entries->size(); ++i) {
    const nlohmann::json& e = (*entries)[i];
    if (!e.is_object()) return fail(Field(i, ""), "must be a JSON object");
    for (const auto& [key, value] : e.items())
      if (key != "Template" && key != "Count")
        return fail(Field(i, platform::Assets::IsPlainName(key) ? key : "?"), "unknown field");
    const auto name = e.find("Template");
    if (name == e.end() || !name->is_string()) return fail(Field(i, "Template"), "must be a template name");
    if (!platform::Assets::IsPlainName(name->get_ref<const std::string&>()))
      return fail(Field(i, "Template"), "is not a plain name (at most " +
                                            std::to_string(platform::Assets::MAX_NAME_LENGTH) +
                                            " characters, no path separators, no '..', not starting with '.')");
    // Stays 0 when Count is absent; the pool raises that to its own minimum.
    int count = 0;
    if (const auto c = e.find("Count"); c != e.end()) {
      // Checked as the 32-bit count it becomes; a larger number must not wrap into range.
      const bool whole = c->is_number_integer();
      // Each kind is compared in its own 64-bit type: 4294967297 is refused here, though cut to 32
      // bits it would be 1. A value such as 2.0 is not an integer and fails before this.
      const bool inRange = whole && (c->is_number_unsigned() ? c->get<std::uint64_t>() <= MAX_COUNT
                                                             : c->get<std::int64_t>() >= 0 &&
                                                                   c->get<std::int64_t>() <= MAX_COUNT);
      if (!inRange)
        return fail(Field(i, "Count"), (whole ? c->dump() + " is outside 0…" : "must be a whole number within 0…") +
                                           std::to_string(MAX_COUNT));
      count = c->get<int>();
    }
    settings.Entries.push_back({name->get<std::string>(), count});
  }
  return settings;
}

std::optional<PoolSettings> PoolSettings::Load(const std::string& relativePath, std::string* error) {
  // No asset root or no such file is a success with an empty list, and `error` is left untouched.
  if (platform::Assets::Path().empty() || !std::filesystem::exists(platform::Assets::File(relativePath)))
    return PoolSettings{};
  const std::optional<nlohmann::json> json = platform::Assets::LoadJson(relativePath, error);
  if (!json) return std::nullopt;
  return FromJson(*json, relativePath, error);
}

}  // namespace quorb
