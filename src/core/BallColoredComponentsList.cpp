/*
 * Turns the ball components JSON into typed rows and returns either the full list or nothing,
 * never a partial one. FromJson walks the rows with one ContentReader, whose error state ends the
 * loop and supplies the message. Load reads the file, passes its JSON to FromJson and remembers
 * the last table that parsed.
 */
#include "core/BallColoredComponentsList.h"

#include "levels/ContentReader.h"
#include "platform/app/Assets.h"
#include "platform/storage/RegularFile.h"

namespace quorb {

namespace {

void ReadEntry(ContentReader& in, const nlohmann::json& row, const std::string& path, std::string_view key,
               ObjectPoolEntry* out) {
  auto it = row.find(key);
  // A missing or null entry is no error and leaves *out with the defaults of a fresh row. An error
  // recorded earlier also ends the call here, so the caller can chain these reads without checks
  // between them.
  if (!in.ok() || it == row.end() || it->is_null()) return;
  const std::string field = ContentReader::Member(path, key);
  if (!in.RequireObject(*it, field)) return;
  in.RejectUnknown(*it, field, {"Template", "Count"});
  in.Name(*it, field, "Template", &out->Template);
  in.Int(*it, field, "Count", &out->Count, false, 0, BallColoredComponentsList::MAX_POOL_COUNT);
}

}  // namespace

std::optional<BallColoredComponentsList> BallColoredComponentsList::FromJson(const nlohmann::json& table,
                                                                             std::string_view file,
                                                                             std::string* error) {
  ContentReader in{std::string(file)};
  BallColoredComponentsList list;
  if (in.RequireObject(table, "")) {
    in.RejectUnknown(table, "", {"ballColoredComponents"});
    const nlohmann::json* rows = in.List(table, "", "ballColoredComponents", MAX_ROWS, true, 1);
    // in.ok() is tested before rows is used, because a failed List call gives nothing to walk.
    for (size_t i = 0; in.ok() && i < rows->size(); ++i) {
      const nlohmann::json& row = (*rows)[i];
      const std::string path = ContentReader::Index("ballColoredComponents", i);
      if (!in.RequireObject(row, path)) break;
      in.RejectUnknown(row, path,
                       {"name", "ballType", "bonunsType", "ballColor", "ballVisualTemplate", "projectileTemplate",
                        "colorChangedTemplate", "explosionTemplate", "lineObject", "soulTemplate", "look"});
      BallColoredComponents r;
      in.String(row, path, "name", &r.name);
      // A name of exactly MAX_NAME_LENGTH characters passes; one more fails the table.
      if (in.ok() && r.name.size() > platform::Assets::MAX_NAME_LENGTH)
        in.Fail(ContentReader::Member(path, "name"), "is longer than " +
                                                         std::to_string(platform::Assets::MAX_NAME_LENGTH) + " characters");
      // These texts match the defaults in BallColoredComponents. A row without bonunsType, like
      // the sample in the header, keeps "None" and parses to BonusType::None.
      std::string type = "Common", bonus = "None", color = "Red";
      in.String(row, path, "ballType", &type);
      in.String(row, path, "bonunsType", &bonus);
      in.String(row, path, "ballColor", &color);
      // Leaves before the names are parsed, since a field that could not be read has already set
      // the error.
      if (!in.ok()) break;
      if (auto t = ParseBallType(type)) r.ballType = *t;
      else in.Fail(ContentReader::Member(path, "ballType"), "must be Common, Bonus, Final or Special");
      if (auto b = ParseBonusType(bonus)) r.bonunsType = *b;
      else in.Fail(ContentReader::Member(path, "bonunsType"), "unknown bonus type '" + ContentReader::Quote(bonus) + "'");
      if (auto c = ParseBallColor(color)) r.ballColor = *c;
      else in.Fail(ContentReader::Member(path, "ballColor"), "unknown colour '" + ContentReader::Quote(color) + "'");
      ReadEntry(in, row, path, "ballVisualTemplate", &r.ballVisualTemplate);
      ReadEntry(in, row, path, "projectileTemplate", &r.projectileTemplate);
      ReadEntry(in, row, path, "colorChangedTemplate", &r.colorChangedTemplate);
      ReadEntry(in, row, path, "soulTemplate", &r.soulTemplate);
      in.Name(row, path, "explosionTemplate", &r.explosionTemplate);
      in.Name(row, path, "lineObject", &r.lineObject);
      // Without a "look" the colour stays white. The table gives three channels, so alpha is fixed
      // at 1: [0.9, 0.15, 0.15] becomes {0.9, 0.15, 0.15, 1}.
      platform::Vec3 look{1, 1, 1};
      in.Color(row, path, "look", &look);
      r.lookColor = {look.x, look.y, look.z, 1};
      list.ballColoredComponents.push_back(std::move(r));
    }
  }
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return list;
}

std::optional<BallColoredComponentsList> BallColoredComponentsList::Load(const std::string& relativePath,
                                                                         std::string* error) {
  // The play field, the shooter, the bonuses and the looks each read the table while a scene is
  // built. The last table read is kept with its file's bytes: a file that still holds them is
  // not parsed again, and one that changed is read afresh.
  struct LastRead {
    std::string path, text;
    BallColoredComponentsList list;
  };
  static std::optional<LastRead> last;
  // The file is read even when the kept table is used; only the parsing is saved. No error text is
  // asked for here, because a failing LoadJson below supplies the reason.
  std::optional<std::string> text =
      platform::RegularFile::Read(platform::Assets::File(relativePath), platform::Assets::MAX_JSON_BYTES, nullptr);
  // The caller gets a copy of the kept list, so filling in its rows, as
  // BallColoredComponentsManager::Awake does with its own, cannot alter what later calls receive.
  if (text && last && last->path == relativePath && last->text == *text) return last->list;

  std::string why;
  auto table = platform::Assets::LoadJson(relativePath, &why);
  if (!table) {
    if (error) *error = why;
    return std::nullopt;
  }
  std::optional<BallColoredComponentsList> list = FromJson(*table, relativePath, error);
  // Only a table that parsed is kept, so a faulty file is parsed again and reports its error on
  // each call. One table is held at a time, and another path replaces it.
  if (list && text) last = LastRead{relativePath, std::move(*text), *list};
  return list;
}

}  // namespace quorb
