#pragma once
// One JSON object per line, appended to a file that never grows past a size limit: a line that
// would take it past the limit first moves the file aside to NAME.1 (replacing the one before),
// so a long-lived install keeps at most twice the limit on disk.
//
// The local back-ends of outside services write here, so that a player or a test can read
// exactly what would have been sent. Lines are written whole with one write call on a file
// opened for appending: a crash leaves every earlier line intact.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace quorb::platform {

class JsonLinesFile {
 public:
  static constexpr std::uint64_t DEFAULT_SIZE_LIMIT = 1024 * 1024;  // bytes per file
  static constexpr const char* ROTATED_SUFFIX = ".1";

  // Nothing is opened until the first line.
  explicit JsonLinesFile(std::string path, std::uint64_t sizeLimit = DEFAULT_SIZE_LIMIT);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  // Appends `record` as one line. A failure (full disk, a folder gone) logs one warning per
  // file and returns false; later lines try again.
  bool Append(const nlohmann::ordered_json& record);

  const std::string& Path() const { return path; }
  std::string RotatedPath() const { return path + ROTATED_SUFFIX; }

 private:
  bool Open();
  void Close();
  bool Rotate();
  bool Fail(const std::string& what);

  std::string path;
  std::uint64_t sizeLimit;
  int fd = -1;
  std::uint64_t size = 0;
  bool warned = false;
};

}  // namespace quorb::platform
