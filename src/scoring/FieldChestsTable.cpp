/*
 * Reads the chest content from JSON into a FieldChestsTable, or gives one error text and no table.
 * A ContentReader is handed down through the reader functions and carries the failure state; loops
 * stop once it is no longer ok, and FromJson checks the outcome at its end. One Names object spans
 * all four lists, so a soul and a reward cannot share a name either. The order of the lists
 * matters, because chests and their requirements look up earlier entries in the half-built table.
 * Fields may be written before they are checked, so the table counts only if the reader ends ok.
 */
#include "scoring/FieldChestsTable.h"

#include <algorithm>

#include "core/BallColor.h"
#include "levels/ContentReader.h"
#include "platform/app/Assets.h"

namespace quorb {

namespace {

using json = nlohmann::json;

constexpr size_t kMaxNameLength = 64;
constexpr size_t kMaxIconPathLength = 128;
constexpr float kMaxSoulSize = 5;         // world units
constexpr float kMaxDrift = 20;           // world units per axis
constexpr float kMaxSlamWaveSize = 20;    // world units
constexpr float kMaxLifeTime = 10;        // seconds
constexpr int kMaxRarityEntries = 8;

// The ASCII ranges are spelled out, so the locale plays no part and accented letters are refused.
// Dots and slashes fail too, which IconPath relies on to keep ".." out of a path.
bool PlainName(std::string_view s, size_t maxLength) {
  if (s.empty() || s.size() > maxLength) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// "folder/…/name.png": plain names joined by '/', no way out of assets/.
bool IconPath(std::string_view s) {
  // A bare ".png" has size 4 and is refused: the file needs a stem.
  if (s.size() > kMaxIconPathLength || s.size() <= 4 || s.substr(s.size() - 4) != ".png") return false;
  size_t start = 0;
  // Takes one part per turn. For "a/b.png" (size 7) the first part is "a" and start becomes 2; the
  // last part runs to 7, loses its extension to leave "b", and start becomes 8, which ends the
  // loop. A leading or doubled slash gives an empty part, which PlainName refuses.
  while (start <= s.size()) {
    size_t end = s.find('/', start);
    if (end == std::string_view::npos) end = s.size();
    std::string_view part = s.substr(start, end - start);
    // The suffix check above guarantees that the last part holds at least the four characters cut
    // off here.
    if (end == s.size()) part = part.substr(0, part.size() - 4);
    if (!PlainName(part, kMaxIconPathLength)) return false;
    start = end + 1;
  }
  return true;
}

// The list under `key` (absent: empty), of at most `max` objects.
const json* List(ContentReader& in, const json& content, std::string_view key, size_t max) {
  auto it = content.find(key);
  // Null stands for an absent list as well as for a failure; only in.ok() tells them apart.
  if (!in.ok() || it == content.end()) return nullptr;
  if (!it->is_array() || it->size() > max) {
    in.Fail(key, "must be a list of at most " + std::to_string(max) + " entries");
    return nullptr;
  }
  // Points into `content`, so the document must outlive its use.
  return &*it;
}

// Remembers the accepted names. A linear search will do, as four lists of at most 32 entries hold
// at most 128 names.
class Names {
 public:
  // Reads the entry's "name": a plain name not used before in the file.
  void Read(ContentReader& in, const json& entry, const std::string& path, std::string* out) {
    in.String(entry, path, "name", out, true);
    const std::string field = ContentReader::Member(path, "name");
    if (!in.ok()) return;
    if (!PlainName(*out, kMaxNameLength))
      in.Fail(field, "must be a plain name of letters, digits, '_' or '-' (at most 64)");
    else if (std::find(seen.begin(), seen.end(), *out) != seen.end())
      in.Fail(field, "'" + *out + "' is named twice in the file");
    else
      seen.push_back(*out);
  }

 private:
  std::vector<std::string> seen;
};

void ReadColor(ContentReader& in, const json& entry, const std::string& path, std::string_view key,
               platform::Color* out) {
  // Starts from the colour already in `out`, so that a value the reader leaves untouched keeps its
  // default.
  platform::Vec3 c{out->r, out->g, out->b};
  in.Vec3(entry, path, key, &c);
  if (!in.ok()) return;
  // The negated test also refuses NaN, for which both comparisons are false.
  for (float v : {c.x, c.y, c.z})
    if (!(v >= 0 && v <= 1)) {
      in.Fail(ContentReader::Member(path, key), "each of red, green and blue must be within 0…1");
      return;
    }
  *out = {c.x, c.y, c.z, 1};
}

// Writes straight into `out` and checks afterwards, so after a failure `out` may hold a value
// beyond the bounds.
void ReadBounded(ContentReader& in, const json& entry, const std::string& path, std::string_view key,
                 platform::Vec3* out, float lo, float hi) {
  in.Vec3(entry, path, key, out);
  if (!in.ok()) return;
  for (float v : {out->x, out->y, out->z})
    if (!(v >= lo && v <= hi)) {
      // The bounds are printed as whole numbers, so pass whole ones; a limit of 0.5 would read as
      // 0.
      in.Fail(ContentReader::Member(path, key),
              "each axis must be within " + std::to_string(static_cast<int>(lo)) + "…" + std::to_string(static_cast<int>(hi)));
      return;
    }
}

template <typename T>
bool Has(const std::vector<T>& list, std::string_view name) {
  return std::any_of(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
}

void ReadSoul(ContentReader& in, Names& names, const json& e, const std::string& path, FieldChestsTable::Soul* s) {
  in.RejectUnknown(e, path, {"name", "color", "size", "moveSpeed", "randomizeSpeed", "speedRange", "endOffset"});
  names.Read(in, e, path, &s->name);
  ReadColor(in, e, path, "color", &s->color);
  in.Float(e, path, "size", &s->size, false, 0.01f, kMaxSoulSize);
  // A soul slower than this could keep the level's end waiting for a long time.
  in.Float(e, path, "moveSpeed", &s->moveSpeed, false, FieldChestsTable::MIN_SOUL_SPEED,
           FieldChestsTable::MAX_SOUL_SPEED);
  in.Bool(e, path, "randomizeSpeed", &s->randomizeSpeed);
  // The range is a size per axis and starts at 0, while the offset below is a direction and may be
  // negative.
  ReadBounded(in, e, path, "speedRange", &s->speedRange, 0, kMaxDrift);
  ReadBounded(in, e, path, "endOffset", &s->endOffset, -kMaxDrift, kMaxDrift);
}

void ReadSlamWave(ContentReader& in, Names& names, const json& e, const std::string& path,
                  FieldChestsTable::SlamWave* w) {
  in.RejectUnknown(e, path, {"name", "color", "size", "lifeTime"});
  names.Read(in, e, path, &w->name);
  ReadColor(in, e, path, "color", &w->color);
  in.Float(e, path, "size", &w->size, false, 0.01f, kMaxSlamWaveSize);
  in.Float(e, path, "lifeTime", &w->lifeTime, false, 0.01f, kMaxLifeTime);
}

// The current rarity's name is filled in first. If the key is absent and the name stays as it was,
// "Common" parses back to Common and the default survives.
void ReadRarity(ContentReader& in, const json& e, const std::string& path, ChestRarity* out) {
  std::string name = std::string(ChestRarityName(*out));
  in.String(e, path, "rarity", &name);
  if (!in.ok()) return;
  if (auto r = ParseChestRarity(name))
    *out = *r;
  else
    in.Fail(ContentReader::Member(path, "rarity"), "must be Common, Rare, Epic or Legendary");
}

void ReadReward(ContentReader& in, Names& names, const json& e, const std::string& path,
                FieldChestsTable::Reward* r) {
  in.RejectUnknown(e, path, {"name", "color", "scoresByRarities"});
  names.Read(in, e, path, &r->name);
  ReadColor(in, e, path, "color", &r->color);
  const std::string field = ContentReader::Member(path, "scoresByRarities");
  auto it = e.find("scoresByRarities");
  // Leaves after an earlier failure, before the list's own shape is judged.
  if (!in.ok()) return;
  if (it == e.end() || !it->is_array() || it->empty() || it->size() > static_cast<size_t>(kMaxRarityEntries)) {
    in.Fail(field, "must list the points of 1 to " + std::to_string(kMaxRarityEntries) + " rarities");
    return;
  }
  for (size_t i = 0; in.ok() && i < it->size(); ++i) {
    const std::string entry = ContentReader::Index(field, i);
    if (!in.RequireObject((*it)[i], entry)) return;
    in.RejectUnknown((*it)[i], entry, {"rarity", "scores"});
    ScoresByRarity s;
    ReadRarity(in, (*it)[i], entry, &s.rarity);
    in.Int((*it)[i], entry, "scores", &s.Scores, true, 0, FieldChestsTable::MAX_SCORES);
    // An entry that failed is still appended; the loop then ends and FromJson gives out no table.
    r->scoresByRarities.push_back(s);
  }
}

// Needs the slam waves to be in `table` already, since the requirement names one of them.
void ReadRequirement(ContentReader& in, const FieldChestsTable& table, const json& e, const std::string& path,
                     RequiriementElement* r) {
  if (!in.RequireObject(e, path)) return;
  in.RejectUnknown(e, path, {"Id", "Count", "Icon", "IconColor", "SlamWave"});
  in.String(e, path, "Id", &r->Id, true);
  // The id is either the combo id or a text that ParseBallColor accepts, so a new ball colour is
  // taken here without a change, but the message lists the colours by hand.
  if (in.ok() && r->Id != RequiriementElement::COMBO_ID && !ParseBallColor(r->Id))
    in.Fail(ContentReader::Member(path, "Id"), "must be Red, Green, Blue, Yellow, Magenta or Combo");
  in.Int(e, path, "Count", &r->Count, true, 1, FieldChestsTable::MAX_COUNT);
  in.String(e, path, "Icon", &r->Icon);
  // An empty icon passes, and so does an empty slam wave below: both are optional.
  if (in.ok() && !r->Icon.empty() && !IconPath(r->Icon))
    in.Fail(ContentReader::Member(path, "Icon"), "must be a .png under assets/ named by plain names");
  ReadColor(in, e, path, "IconColor", &r->IconColor);
  in.String(e, path, "SlamWave", &r->SlamWave);
  if (in.ok() && !r->SlamWave.empty() && !Has(table.slamWaves, r->SlamWave))
    in.Fail(ContentReader::Member(path, "SlamWave"), "'" + r->SlamWave + "' is not a slam wave of this file");
}

// Needs the souls, slam waves and rewards to be in `table` already. The reward is checked even
// when its name is empty, which matches nothing because Names refuses empty names.
void ReadChest(ContentReader& in, Names& names, const FieldChestsTable& table, const json& e, const std::string& path,
               FieldChestsTable::ChestKind* c) {
  in.RejectUnknown(e, path, {"name", "rarity", "color", "comboSoul", "content", "requirements"});
  names.Read(in, e, path, &c->name);
  ReadRarity(in, e, path, &c->rarity);
  ReadColor(in, e, path, "color", &c->color);
  in.String(e, path, "comboSoul", &c->comboSoul);
  // Empty is accepted for now; whether the soul is needed is known only once the requirements are
  // read.
  if (in.ok() && !c->comboSoul.empty() && !Has(table.souls, c->comboSoul))
    in.Fail(ContentReader::Member(path, "comboSoul"), "'" + c->comboSoul + "' is not a soul of this file");
  in.String(e, path, "content", &c->content, true);
  if (in.ok() && !Has(table.rewards, c->content))
    in.Fail(ContentReader::Member(path, "content"), "'" + c->content + "' is not a reward of this file");
  const std::string field = ContentReader::Member(path, "requirements");
  auto it = e.find("requirements");
  if (!in.ok()) return;
  if (it == e.end() || !it->is_array() || it->empty() ||
      it->size() > static_cast<size_t>(FieldChestsTable::MAX_REQUIREMENTS)) {
    in.Fail(field, "must list 1 to " + std::to_string(FieldChestsTable::MAX_REQUIREMENTS) + " requirements");
    return;
  }
  for (size_t i = 0; in.ok() && i < it->size(); ++i) {
    RequiriementElement r;
    ReadRequirement(in, table, (*it)[i], ContentReader::Index(field, i), &r);
    // A chest with the requirements Red and Combo but no comboSoul passes the first and fails at
    // the second. The error names the chest's field, not the requirement's, because that is where
    // the soul has to be added.
    if (in.ok() && r.Id == RequiriementElement::COMBO_ID && c->comboSoul.empty())
      in.Fail(ContentReader::Member(path, "comboSoul"), "needed: a requirement counts combos");
    c->requirements.push_back(std::move(r));
  }
}

// Reads one top-level list, leaving `out` empty when the list is absent. `read` fills in a single
// entry and gets its path for error messages.
template <typename T, typename Read>
void ReadEntries(ContentReader& in, const json& content, std::string_view key, std::vector<T>* out, Read read) {
  const json* list = List(in, content, key, FieldChestsTable::MAX_ENTRIES);
  for (size_t i = 0; list && in.ok() && i < list->size(); ++i) {
    const std::string path = ContentReader::Index(key, i);
    if (!in.RequireObject((*list)[i], path)) return;
    // A fresh entry each turn, so fields the file omits keep the struct's defaults and nothing
    // carries over from the entry before.
    T entry;
    read((*list)[i], path, &entry);
    out->push_back(std::move(entry));
  }
}

}  // namespace

std::optional<FieldChestsTable> FieldChestsTable::FromJson(const json& content, std::string_view file,
                                                           std::string* error) {
  // The reader is given the file's name for use in its error text.
  ContentReader in{std::string(file)};
  FieldChestsTable table;
  Names names;
  if (in.RequireObject(content, "")) {
    in.RejectUnknown(content, "", {"souls", "slamWaves", "rewards", "chests"});
    // The chests come last: they name the file's souls, effects and rewards.
    ReadEntries(in, content, "souls", &table.souls,
                [&](const json& e, const std::string& p, Soul* s) { ReadSoul(in, names, e, p, s); });
    ReadEntries(in, content, "slamWaves", &table.slamWaves,
                [&](const json& e, const std::string& p, SlamWave* w) { ReadSlamWave(in, names, e, p, w); });
    ReadEntries(in, content, "rewards", &table.rewards,
                [&](const json& e, const std::string& p, Reward* r) { ReadReward(in, names, e, p, r); });
    ReadEntries(in, content, "chests", &table.chests,
                [&](const json& e, const std::string& p, ChestKind* c) { ReadChest(in, names, table, e, p, c); });
  }
  // The single point where a failure anywhere above turns into an empty result; the partly filled
  // table is dropped.
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return table;
}

// Fails in two ways, when the file cannot be loaded as JSON and when its content breaks a rule.
// `error` may be null in both.
std::optional<FieldChestsTable> FieldChestsTable::Load(const std::string& relativePath, std::string* error) {
  std::string why;
  auto content = platform::Assets::LoadJson(relativePath, &why);
  if (!content) {
    if (error) *error = why;
    return std::nullopt;
  }
  return FromJson(*content, relativePath, error);
}

}  // namespace quorb
