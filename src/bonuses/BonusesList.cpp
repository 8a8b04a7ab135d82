/*
 * Turns the bonus table's JSON into rows and refuses anything malformed. Load reads the asset and
 * passes it to FromJson, which sends each row through ReadRow and each ball record through
 * ReadBall. They share one ContentReader: once it holds a failure the loops stop, and the caller
 * gets the whole table or nothing.
 */
#include "bonuses/BonusesList.h"

#include <algorithm>

#include "levels/ContentReader.h"
#include "platform/app/Assets.h"

namespace quorb {

namespace {

void ReadBall(ContentReader& in, const nlohmann::json& value, const std::string& path, BonusType rowType,
              BallConfig* out) {
  if (!in.RequireObject(value, path)) return;
  in.RejectUnknown(value, path, {"ballType", "ballColor", "bonusType"});
  // Defaults are set before reading, so an absent key leaves them in place: an empty record in a
  // Bomb row becomes Bonus, Red, Bomb.
  std::string type = "Bonus", color = "Red", bonus(BonusTypeName(rowType));
  in.String(value, path, "ballType", &type);
  in.String(value, path, "ballColor", &color);
  in.String(value, path, "bonusType", &bonus);
  // Names are parsed only once all three fields have been read without failure.
  if (!in.ok()) return;
  if (auto t = ParseBallType(type)) out->ballType = *t;
  else in.Fail(ContentReader::Member(path, "ballType"), "must be Common, Bonus, Final or Special");
  if (auto c = ParseBallColor(color)) out->ballColor = *c;
  else in.Fail(ContentReader::Member(path, "ballColor"), "unknown colour '" + color + "'");
  if (auto b = ParseBonusType(bonus)) out->bonusType = *b;
  else in.Fail(ContentReader::Member(path, "bonusType"), "unknown bonus type '" + bonus + "'");
}

void ReadRow(ContentReader& in, const nlohmann::json& row, const std::string& path, Bonus* out) {
  if (!in.RequireObject(row, path)) return;
  in.RejectUnknown(row, path, {"bonunsType", "ballConfig"});
  std::string type;
  in.String(row, path, "bonunsType", &type, true);
  if (!in.ok()) return;
  const std::optional<BonusType> parsed = ParseBonusType(type);
  // None is refused as well, since a row has to stand for a real bonus.
  if (!parsed || *parsed == BonusType::None) {
    in.Fail(ContentReader::Member(path, "bonunsType"), "must name one of the six bonuses, not '" + type + "'");
    return;
  }
  out->bonunsType = *parsed;
  const std::string ballsPath = ContentReader::Member(path, "ballConfig");
  auto balls = row.find("ballConfig");
  if (balls == row.end() || !balls->is_array() || balls->empty()) {
    in.Fail(ballsPath, "must be a list of at least one ball record");
    return;
  }
  // Checked before the resize, so an oversized list allocates no records: 8 pass, 9 fail.
  if (balls->size() > BonusesList::MAX_BALLS_PER_ROW) {
    in.Fail(ballsPath, "has " + std::to_string(balls->size()) + " ball records, at most " +
                           std::to_string(BonusesList::MAX_BALLS_PER_ROW) + " are allowed");
    return;
  }
  // Sized once up front, so the element pointers handed to ReadBall stay valid throughout the
  // loop.
  out->ballConfig.resize(balls->size());
  for (size_t i = 0; in.ok() && i < balls->size(); ++i)
    ReadBall(in, (*balls)[i], ContentReader::Index(ballsPath, i), out->bonunsType, &out->ballConfig[i]);
}

}  // namespace

// Returns a pointer into the list's own vector, valid only while the list lives and its rows are
// not changed. Where a bonus has several rows, table order decides.
const Bonus* BonusesList::First(BonusType type) const {
  auto it = std::find_if(bonuses.begin(), bonuses.end(), [type](const Bonus& b) { return b.bonunsType == type; });
  return it == bonuses.end() ? nullptr : &*it;
}

std::optional<BonusesList> BonusesList::FromJson(const nlohmann::json& table, std::string_view file,
                                                 std::string* error) {
  ContentReader in{std::string(file)};
  BonusesList list;
  if (in.RequireObject(table, "")) {
    in.RejectUnknown(table, "", {"bonuses"});
    auto rows = table.find("bonuses");
    // Each check runs only if the earlier ones passed, which keeps the size calls below from
    // dereferencing a missing "bonuses" entry. An empty list is accepted and gives a table without
    // rows.
    if (in.ok() && (rows == table.end() || !rows->is_array())) in.Fail("bonuses", "must be a list of rows");
    if (in.ok() && rows->size() > MAX_ROWS)
      in.Fail("bonuses", "has " + std::to_string(rows->size()) + " rows, at most " + std::to_string(MAX_ROWS) +
                             " are allowed");
    if (in.ok()) list.bonuses.resize(rows->size());
    for (size_t i = 0; in.ok() && i < list.bonuses.size(); ++i)
      ReadRow(in, (*rows)[i], ContentReader::Index("bonuses", i), &list.bonuses[i]);
  }
  // Rows filled before a failure are dropped with the local list. The error pointer may be null.
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return list;
}

std::optional<BonusesList> BonusesList::Load(const std::string& relativePath, std::string* error) {
  std::string why;
  // A load failure is reported in the asset loader's own words; a content failure gets its message
  // from FromJson.
  if (const auto table = platform::Assets::LoadJson(relativePath, &why)) return FromJson(*table, relativePath, error);
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace quorb
