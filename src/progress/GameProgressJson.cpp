/*
 * Converts a progress record to JSON text and back, keeping the difference between null and empty.
 * Both directions take the field names from nrbf::ROOT_MEMBERS by index, so the indexes in ToJson
 * and FromJson must match that table and each other. ToJson appends the text by hand in table
 * order. FromJson accepts the fields in any order but insists on exactly that set; its helpers
 * throw JsonError at the first problem, and FromJson turns this into an error text and no record.
 */
#include "progress/GameProgressJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log/Format.h"
#include "platform/storage/JsonText.h"
#include "progress/NrbfFormat.h"

namespace quorb {
namespace {

using platform::Format;
using nlohmann::json;

// Writes a JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8 text stays as it is.
void Quote(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : s) {
    // Where char is signed, a UTF-8 byte would be negative and be taken for a control character in
    // the test below.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (u < 0x20) {
          out.append("\\u00");
          out.push_back(kHex[u >> 4]);
          out.push_back(kHex[u & 15]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void Text(std::string& out, const std::optional<std::string>& s) {
  if (s) Quote(out, *s);
  else out.append("null");
}

void Number(std::string& out, std::int64_t v) { out.append(std::to_string(v)); }

// Writes a map as an array of pairs, since JSON object keys can only be strings: {1: 5, 2: 7}
// becomes [[1,5],[2,7]]. A null map gives null, an empty one [].
template <typename Map, typename WriteKey>
void Pairs(std::string& out, const std::optional<Map>& map, WriteKey writeKey) {
  if (!map) {
    out.append("null");
    return;
  }
  out.push_back('[');
  bool first = true;
  for (const auto& [k, v] : *map) {
    if (!first) out.push_back(',');
    first = false;
    out.push_back('[');
    writeKey(k);
    out.push_back(',');
    Number(out, v);
    out.push_back(']');
  }
  out.push_back(']');
}

struct JsonError {
  std::string what;
};

// Leaves the nested helpers in one step; the catch in FromJson is where it ends.
[[noreturn]] void Fail(std::string what) { throw JsonError{std::move(what)}; }

// Returns an integer within lo to hi or fails. The unsigned branch checks only the upper bound, so
// lo must not be above 0 and hi must not be negative. A number written as 1.0 is a floating-point
// value and is refused.
std::int64_t IntegerIn(const json& j, std::int64_t lo, std::int64_t hi, std::string_view what) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      // Compared as unsigned, because a value above the int64 range would turn negative if cast
      // first. For an Int32Of field, 3000000000 is over 2147483647 and is refused.
      if (u <= static_cast<std::uint64_t>(hi)) return static_cast<std::int64_t>(u);
    } else {
      const auto v = j.get<std::int64_t>();
      if (v >= lo && v <= hi) return v;
    }
    Fail(Format("{0} is out of range ({1} to {2})", what, lo, hi));
  }
  Fail(Format("{0} must be an integer", what));
}

std::int32_t Int32Of(const json& j, std::string_view what) {
  return static_cast<std::int32_t>(IntegerIn(j, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), what));
}

std::optional<std::string> StringOf(const json& j, std::string_view what) {
  if (j.is_null()) return std::nullopt;
  if (!j.is_string()) Fail(Format("{0} must be a string or null", what));
  return j.get<std::string>();
}

// Reads what Pairs writes. The pairs may come in any order, as the map sorts them.
template <typename Key, typename ReadKey>
std::optional<std::map<Key, std::int32_t>> MapOf(const json& j, std::string_view what, ReadKey readKey) {
  if (j.is_null()) return std::nullopt;
  if (!j.is_array()) Fail(Format("{0} must be null or an array of [key, value] pairs", what));
  std::map<Key, std::int32_t> map;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& pair = j[i];
    const std::string where = Format("{0}[{1}]", what, i);
    if (!pair.is_array() || pair.size() != 2) Fail(Format("{0} must be a [key, value] pair", where));
    Key key = readKey(pair[0], where + " key");
    const std::int32_t value = Int32Of(pair[1], where + " value");
    // emplace keeps the first value of a repeated key, so without this check the second would be
    // lost silently.
    if (!map.emplace(std::move(key), value).second) Fail(Format("{0} repeats a key", where));
  }
  return map;
}

}  // namespace

std::string GameProgressJson::ToJson(const GameProgressData& d) {
  std::string out;
  out.reserve(512);
  // Writes the separator and the name. Index 0 opens the object, so the calls below have to start
  // there and follow the table's order.
  const auto field = [&](int i) {
    out.append(i == 0 ? "{" : ",");
    Quote(out, nrbf::ROOT_MEMBERS[i]);
    out.push_back(':');
  };
  // Enumeration keys go out as plain numbers, so one without a named value is kept too.
  const auto intKey = [&](auto k) { Number(out, static_cast<std::int64_t>(k)); };
  field(0), Text(out, d.appVersion);
  field(1), Number(out, d.lastPlayedLevel);
  field(2), Pairs(out, d.lastPlayedLevelDictionary, intKey);
  field(3), Number(out, d.goldAmount);
  field(4), Number(out, d.lifesCooldown.ticks);
  field(5), Number(out, d.lifesInfinityCooldown.ticks);
  field(6), Number(out, d.lifesCount);
  field(7);
  if (!d.lifes) {
    out.append("null");
  } else {
    out.push_back('[');
    for (std::size_t i = 0; i < d.lifes->size(); ++i) {
      if (i > 0) out.push_back(',');
      const auto& item = (*d.lifes)[i];
      // A null entry and an entry whose lifeSource is null are different: null against
      // {"lifeSource":null}.
      if (!item) {
        out.append("null");
        continue;
      }
      out.append("{\"lifeSource\":");
      Text(out, item->lifeSource);
      out.push_back('}');
    }
    out.push_back(']');
  }
  field(8), Number(out, d.chestStarsCount);
  field(9), Pairs(out, d.permanentInventory, intKey);
  field(10), Number(out, d.nextLevelChestOpenValue);
  // std::map orders UTF-8 keys bytewise, which is code point order.
  field(11), Pairs(out, d.statistic, [&](const std::string& k) { Quote(out, k); });
  field(12), Number(out, d.freeGameModeSwitch);
  field(13), Number(out, static_cast<std::int32_t>(d.currentGameMode));
  field(14), Number(out, d.lastPlayedLevelNewOrder);
  field(15), Number(out, d.lastPlayedLevelClassic);
  out.append("}\n");
  return out;
}

std::optional<GameProgressData> GameProgressJson::FromJson(std::string_view text, std::string* error) {
  std::string reason;
  std::optional<json> parsed = platform::JsonText::Parse(text, &reason);
  if (!parsed) {
    if (error) *error = "not valid JSON: " + reason;
    return std::nullopt;
  }
  try {
    const json& j = *parsed;
    if (!j.is_object()) Fail("the record must be a JSON object");
    // Unknown names are refused rather than dropped, so a misspelt field is reported as such
    // before it shows up as missing.
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (std::string_view name : nrbf::ROOT_MEMBERS) known = known || name == key;
      if (!known) Fail(Format("unknown field \"{0}\"", platform::JsonText::Printable(key.substr(0, 40))));
    }
    // A field must be present even when its value is null. The returned reference points into
    // `parsed`, which outlives its uses here.
    const auto at = [&](int i) -> const json& {
      const std::string name(nrbf::ROOT_MEMBERS[i]);
      if (!j.contains(name)) Fail(Format("missing field \"{0}\"", name));
      return j.at(name);
    };
    GameProgressData d;
    // The index picks the field; the name passed along only appears in error messages.
    d.appVersion = StringOf(at(0), "appVersion");
    d.lastPlayedLevel = Int32Of(at(1), "lastPlayedLevel");
    d.lastPlayedLevelDictionary = MapOf<GameMode>(at(2), "lastPlayedLevelDictionary", [](const json& k, const std::string& what) {
      // Any int32 is taken, whether or not GameMode names it, so such a key survives the round
      // trip.
      return static_cast<GameMode>(Int32Of(k, what));
    });
    d.goldAmount = Int32Of(at(3), "goldAmount");
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The full 64-bit range is allowed, so only the type and a value beyond int64 can fail here.
    d.lifesCooldown = platform::TimeSpan::FromTicks(IntegerIn(at(4), kMin, kMax, "lifesCooldown"));
    d.lifesInfinityCooldown = platform::TimeSpan::FromTicks(IntegerIn(at(5), kMin, kMax, "lifesInfinityCooldown"));
    d.lifesCount = Int32Of(at(6), "lifesCount");
    const json& lifes = at(7);
    if (!lifes.is_null()) {
      if (!lifes.is_array()) Fail("lifes must be null or an array");
      d.lifes.emplace();
      for (std::size_t i = 0; i < lifes.size(); ++i) {
        const json& item = lifes[i];
        if (item.is_null()) {
          d.lifes->emplace_back();
          continue;
        }
        const std::string where = Format("lifes[{0}]", i);
        // Exactly one member is allowed, so an extra one beside lifeSource is refused as well.
        if (!item.is_object() || item.size() != 1 || !item.contains("lifeSource")) {
          Fail(Format("{0} must be null or {\"lifeSource\": string-or-null}", where));
        }
        d.lifes->push_back(LifeItem{StringOf(item.at("lifeSource"), where + ".lifeSource")});
      }
    }
    d.chestStarsCount = Int32Of(at(8), "chestStarsCount");
    d.permanentInventory = MapOf<BonusType>(at(9), "permanentInventory", [](const json& k, const std::string& what) {
      return static_cast<BonusType>(Int32Of(k, what));
    });
    d.nextLevelChestOpenValue = Int32Of(at(10), "nextLevelChestOpenValue");
    d.statistic = MapOf<std::string>(at(11), "statistic", [](const json& k, const std::string& what) {
      std::optional<std::string> s = StringOf(k, what);
      // StringOf lets null through, but a counter needs a real name as its key.
      if (!s) Fail(Format("{0} must be a string", what));
      return std::move(*s);
    });
    d.freeGameModeSwitch = Int32Of(at(12), "freeGameModeSwitch");
    d.currentGameMode = static_cast<GameMode>(Int32Of(at(13), "currentGameMode"));
    d.lastPlayedLevelNewOrder = Int32Of(at(14), "lastPlayedLevelNewOrder");
    d.lastPlayedLevelClassic = Int32Of(at(15), "lastPlayedLevelClassic");
    return d;
  } catch (const JsonError& e) {
    if (error) *error = e.what;
  } catch (const json::exception& e) {
    // Errors raised by the JSON library itself end the same way, so they do not reach the caller
    // as exceptions.
    if (error) *error = e.what();
  }
  return std::nullopt;
}

}  // namespace quorb
