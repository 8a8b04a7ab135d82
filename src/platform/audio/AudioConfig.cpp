/*
 * Turns the two JSON documents of the audio content into checked configuration records. A caller
 * reads a document, then hands it to the parser for groups or playlists, which finds its section,
 * checks the number of entries and passes each one through a reader that tests field by field. A
 * bad section yields an empty list, while a bad entry is left out and the others go on. Optional
 * fields that are absent leave the record's own defaults in place.
 */
#include "platform/audio/AudioConfig.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/RegularFile.h"

namespace quorb::platform {
namespace {

using nlohmann::json;

const char* const kTag = "[AudioHub] ";

// Collects the first fault of one entry; the entry is dropped when there is one.
class EntryReader {
 public:
  // Only references are kept, so the entry and both strings must outlive the reader; the parsers
  // hold the printable name in a local for this. The entry must be an object, which they check
  // beforehand.
  EntryReader(const json& entry, const std::string& file, const std::string& name)
      : entry(entry), file(file), name(name) {}

  // An absent field is a success that leaves `value` untouched. The same holds for the other
  // readers except Files.
  bool Unit(const char* key, float& value) {  // a number in 0…1
    if (!Has(key)) return true;
    const json& v = entry[key];
    // The type test comes first because get<double> throws on anything but a number or boolean.
    // Whole numbers such as 1 pass.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1)
      return Fault(key, "must be a number from 0 to 1");
    value = v.get<float>();
    return true;
  }
  bool Seconds(const char* key, float& value) {
    if (!Has(key)) return true;
    const json& v = entry[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 600)
      return Fault(key, "must be a number of seconds from 0 to 600");
    value = v.get<float>();
    return true;
  }
  bool Flag(const char* key, bool& value) {
    if (!Has(key)) return true;
    if (!entry[key].is_boolean()) return Fault(key, "must be true or false");
    value = entry[key].get<bool>();
    return true;
  }
  bool Count(const char* key, int& value) {
    if (!Has(key)) return true;
    const json& v = entry[key];
    // A fraction such as 4.0 is refused. The range is checked as long long, before narrowing to
    // int could change the value; an unsigned number too large for long long turns negative and is
    // refused as well.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000)
      return Fault(key, "must be a whole number from 0 to 1000");
    value = v.get<int>();
    return true;
  }
  bool Pitch(const char* key, float& lo, float& hi) {
    if (!Has(key)) return true;
    const json& v = entry[key];
    double a = 0, b = 0;
    if (v.is_number()) {
      // One number is a range of no width: 1.2 gives lo = hi = 1.2.
      a = b = v.get<double>();
    } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
      a = v[0].get<double>();
      b = v[1].get<double>();
    } else {
      return Fault(key, "must be a number or [min, max]");
    }
    // With a ≤ b, testing the low end against the minimum and the high end against the maximum
    // covers both. The comparison is in double, where 0.01f lies just under 0.01, so a written
    // 0.01 is accepted.
    if (!std::isfinite(a) || !std::isfinite(b) || a < AudioConfig::MIN_PITCH || b > AudioConfig::MAX_PITCH || a > b)
      return Fault(key, "must lie within 0.01…4 with min ≤ max");
    lo = static_cast<float>(a);
    hi = static_cast<float>(b);
    return true;
  }
  bool Files(const char* key, std::vector<std::string>& out) {
    // The one kind of field that must be present: an entry without files has nothing to play.
    if (!Has(key)) return Fault(key, "is missing");
    const json& v = entry[key];
    if (!v.is_array() || v.empty()) return Fault(key, "must be a non-empty list of file names");
    if (v.size() > AudioConfig::MAX_FILES_PER_ENTRY)
      return Fault(key, "lists more than " + std::to_string(AudioConfig::MAX_FILES_PER_ENTRY) + " files");
    for (const json& f : v) {
      // The type is tested first, as get<std::string> throws on other types. The message shows at
      // most 40 bytes of the value, so a long one cannot flood the log.
      if (!f.is_string() || !AudioConfig::IsSafeRelativePath(f.get<std::string>()))
        return Fault(key, "holds " + JsonText::Printable(f.dump().substr(0, 40)) +
                            ", not a relative file name inside the folder");
      // A later bad name leaves the earlier ones in `out`; the callers then drop the whole record.
      out.push_back(f.get<std::string>());
    }
    return true;
  }
  // Unknown fields are most often typos: say so, but keep the entry.
  void WarnUnknown(std::initializer_list<std::string_view> known) {
    // Runs after the fields have passed, so a skipped entry gets its one fault and no further
    // warnings.
    for (const auto& [key, value] : entry.items()) {
      bool found = false;
      for (std::string_view k : known) found = found || key == k;
      if (!found) Log::Warning(kTag + file + ": " + name + ": unknown field \"" + JsonText::Printable(key) + "\" ignored");
    }
  }

 private:
  // Has to come before entry[key]: on a const json object, operator[] with an absent key is
  // undefined behaviour.
  bool Has(const char* key) const { return entry.contains(key); }
  bool Fault(const char* key, const std::string& what) {
    Log::Warning(kTag + file + ": " + name + ": \"" + key + "\" " + what + "; entry skipped");
    // Always false, so a reader can log and fail in one return statement.
    return false;
  }
  const json& entry;
  const std::string& file;
  const std::string& name;
};

// The named entries of `doc[section]`, or nothing with one warning.
const json* Section(const json& doc, const char* section, const std::string& file) {
  if (!doc.is_object() || !doc.contains(section) || !doc[section].is_object()) {
    Log::Warning(kTag + file + ": no \"" + section + "\" object; nothing loaded");
    return nullptr;
  }
  // Points into `doc`, which must stay alive and unchanged while the section is read.
  return &doc[section];
}

bool TooMany(const json& section, const char* name, const std::string& file) {
  // Exactly MAX_ENTRIES still loads; one more refuses the section whole rather than cutting it at
  // an arbitrary entry.
  if (section.size() <= AudioConfig::MAX_ENTRIES) return false;
  Log::Warning(kTag + file + ": more than " + std::to_string(AudioConfig::MAX_ENTRIES) + " " + name +
               "; nothing loaded");
  return true;
}

}  // namespace

std::vector<SoundGroupConfig> AudioConfig::ParseGroups(const json& doc, const std::string& file) {
  std::vector<SoundGroupConfig> groups;
  const json* section = Section(doc, "groups", file);
  if (!section || TooMany(*section, "groups", file)) return groups;
  // nlohmann::json keeps object keys unique and sorted, so the groups come out in order of name.
  for (const auto& [name, entry] : section->items()) {
    if (!entry.is_object()) {
      Log::Warning(kTag + file + ": " + JsonText::Printable(name) + ": not an object; entry skipped");
      continue;
    }
    SoundGroupConfig g;
    // The record keeps the name as written, for lookups; only messages use the printable form.
    g.name = name;
    const std::string shown = JsonText::Printable(name);
    EntryReader r(entry, file, shown);
    // The chain stops at the first false, so an entry gets one warning however many fields are
    // wrong.
    if (!r.Files("variations", g.variations) || !r.Unit("volume", g.volume) || !r.Pitch("pitch", g.pitchMin, g.pitchMax) ||
        !r.Count("maxVoices", g.maxVoices) || !r.Flag("loop", g.loop))
      continue;
    r.WarnUnknown({"variations", "volume", "pitch", "maxVoices", "loop"});
    groups.push_back(std::move(g));
  }
  return groups;
}

std::vector<PlaylistConfig> AudioConfig::ParsePlaylists(const json& doc, const std::string& file) {
  std::vector<PlaylistConfig> playlists;
  const json* section = Section(doc, "playlists", file);
  if (!section || TooMany(*section, "playlists", file)) return playlists;
  for (const auto& [name, entry] : section->items()) {
    if (!entry.is_object()) {
      Log::Warning(kTag + file + ": " + JsonText::Printable(name) + ": not an object; entry skipped");
      continue;
    }
    PlaylistConfig p;
    p.name = name;
    // Must equal PlaylistConfig's default pitch: without a "pitch" field both values stay as
    // initialised, and a difference would drop the entry below.
    float pitchHi = 1;
    const std::string shown = JsonText::Printable(name);
    EntryReader r(entry, file, shown);
    if (!r.Files("songs", p.songs) || !r.Unit("volume", p.volume) || !r.Pitch("pitch", p.pitch, pitchHi) ||
        !r.Flag("loop", p.loop) || !r.Flag("shuffle", p.shuffle) || !r.Seconds("fadeIn", p.fadeIn) ||
        !r.Seconds("crossfade", p.crossfade))
      continue;
    // The shared reader also accepts a pair. [0.9, 1.1] is dropped here, while [1.1, 1.1] amounts
    // to one number and passes.
    if (p.pitch != pitchHi) {
      Log::Warning(kTag + file + ": " + shown + ": \"pitch\" must be one number for a playlist; entry skipped");
      continue;
    }
    r.WarnUnknown({"songs", "volume", "pitch", "loop", "shuffle", "fadeIn", "crossfade"});
    playlists.push_back(std::move(p));
  }
  return playlists;
}

bool AudioConfig::ReadJson(const std::string& path, json& doc, std::string* error) {
  std::string reason;
  const auto bytes = RegularFile::Read(path, MAX_FILE_BYTES, &reason);
  if (!bytes) {
    if (error) *error = path + ": cannot be read: " + reason;
    return false;
  }
  std::optional<json> parsed = JsonText::Parse(*bytes, &reason);
  if (!parsed) {
    if (error) *error = path + ": not valid JSON: " + reason;
    return false;
  }
  // Assigned only after reading and parsing have succeeded, so a failure leaves the caller's
  // document as it was.
  doc = std::move(*parsed);
  return true;
}

bool AudioConfig::IsSafeRelativePath(const std::string& name) {
  // A NUL would cut the path short once it is handed to the system as a C string.
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos)
    return false;
  size_t start = 0;
  // Checks each part between slashes. "sub/b.ogg" gives "sub" and "b.ogg", then start is 10, past
  // the size of 9. The ≤ lets "a/" reach its empty last part, with start equal to the size, and be
  // refused.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part(name.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace quorb::platform
