#pragma once
// The small JSON record of a local service (scheduled notifications, leaderboards), kept whole
// in one file of the data folder and written atomically on every change. The file is read as
// outside input: a regular file of at most BYTE_LIMIT bytes holding a JSON object; anything
// else, or a record its owner refuses, is moved aside (CorruptFile) with one warning and the
// service starts empty.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"

namespace quorb::platform {

class RecordFile {
 public:
  static constexpr std::size_t BYTE_LIMIT = 256 * 1024;

  // `tag` starts every log line ("LocalNotifications").
  RecordFile(std::string path, std::string tag) : path(std::move(path)), tag(std::move(tag)) {}

  // The record on disk; nothing when there is none or it was moved aside. When the file can be
  // neither read nor moved aside, `usable` becomes false and Save refuses, so the file is never
  // overwritten unseen.
  std::optional<nlohmann::json> Load();
  // The owner found the loaded record wrong: the file is moved aside, with `reason` logged.
  void Refuse(std::string_view reason);
  bool Save(const nlohmann::json& record, AtomicFile::Durability durability = AtomicFile::Durability::Synced);

  bool usable() const { return canSave; }
  const std::string& Path() const { return path; }

 private:
  void SetAside(std::string_view reason);

  std::string path;
  std::string tag;
  bool canSave = true;
};

}  // namespace quorb::platform
