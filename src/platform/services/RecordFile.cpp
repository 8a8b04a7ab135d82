/*
 * Reads and writes one JSON file without overwriting content it could not read. Load turns canSave
 * on, and a failure then either moves the file aside, so that saving goes on with a new one, or
 * leaves it in place and turns canSave off, which makes Save refuse until another Load.
 */
#include "platform/services/RecordFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/CorruptFile.h"

namespace quorb::platform {

std::optional<nlohmann::json> RecordFile::Load() {
  canSave = true;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // No file yet is the normal first start: nothing is logged and Save may create it.
    if (errno == ENOENT) return std::nullopt;
    Log::Error("[" + tag + "] cannot open " + path + ": " + std::strerror(errno) + "; changes will not be kept");
    canSave = false;
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    SetAside("it is not a regular file");
    return std::nullopt;
  }
  if (static_cast<std::size_t>(st.st_size) > BYTE_LIMIT) {
    SetAside("it is larger than " + std::to_string(BYTE_LIMIT) + " bytes");
    return std::nullopt;
  }
  std::string error;
  // The limit is passed again because the file can grow after stat.
  const auto text = AtomicFile::Read(path, &error, BYTE_LIMIT);
  if (!text) {
    Log::Error("[" + tag + "] " + error + "; changes will not be kept");
    canSave = false;
    return std::nullopt;
  }
  // With exceptions off, broken text gives a discarded value. Valid JSON such as [] is set aside
  // too, as it is no object.
  nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    SetAside("it does not hold a JSON object");
    return std::nullopt;
  }
  return record;
}

void RecordFile::Refuse(std::string_view reason) { SetAside(reason); }

void RecordFile::SetAside(std::string_view reason) {
  std::string error;
  const auto aside = CorruptFile::SetAside(path, &error);
  if (!aside) {
    Log::Error("[" + tag + "] " + path + " is damaged (" + std::string(reason) + ") and " + error +
               "; changes will not be kept");
    canSave = false;
    return;
  }
  Log::Warning("[" + tag + "] " + path + " is damaged (" + std::string(reason) + "); it was moved to " + *aside +
               " and the service starts empty");
}

bool RecordFile::Save(const nlohmann::json& record, AtomicFile::Durability durability) {
  if (!canSave) return false;
  std::string error;
  // A failed write leaves canSave on, so the next change tries again.
  if (AtomicFile::Write(path, record.dump(2) + "\n", &error, durability)) return true;
  Log::Error("[" + tag + "] " + error);
  return false;
}

}  // namespace quorb::platform
