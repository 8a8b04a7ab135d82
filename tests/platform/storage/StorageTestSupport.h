#pragma once
// Small helpers for the storage and app-facts tests: a fresh folder per test, raw file access
// and a log listener that counts lines.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"

namespace quorb::platform::storage_test {

class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/quorb-storage-test-XXXXXX";
    const char* made = ::mkdtemp(name);
    if (!made) ADD_FAILURE() << "mkdtemp failed";
    path = made ? made : "";
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string File(const std::string& name) const { return path + "/" + name; }
  // Names of the folder's entries that start with `prefix`.
  std::vector<std::string> Entries(const std::string& prefix = "") const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(prefix, 0) == 0) names.push_back(n);
    }
    return names;
  }

 private:
  std::string path;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

inline unsigned Mode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0xffffffffu;
  return st.st_mode & 07777;
}

// Collects every log line while it lives.
class LogCapture {
 public:
  LogCapture() {
    Log::SetListener([this](LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
  }
  ~LogCapture() { Log::SetListener(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l.level == level) out.push_back(l.text);
    }
    return out;
  }
  std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
  std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
  bool AnyLineContains(std::string_view text) const {
    for (const auto& l : lines) {
      if (l.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void Clear() { lines.clear(); }

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
};

}  // namespace quorb::platform::storage_test
