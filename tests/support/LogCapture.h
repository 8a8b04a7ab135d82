/*
 * Registers itself as the log's listener on construction and keeps each received line with its
 * level for later queries. Use one capture at a time: the destructor sets the listener to null and
 * does not restore an earlier one.
 */
#pragma once
// Collects every log line while it lives, so a test can check what was said and how often.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace quorb::testing {

class LogCapture {
 public:
  LogCapture() {
    platform::Log::SetListener(
        [this](platform::LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
  }
  ~LogCapture() { platform::Log::SetListener(nullptr); }
  // The listener holds this object's address, so it must not be copied or moved.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines(platform::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.level == level) out.push_back(l.text);
    return out;
  }
  std::vector<std::string> Warnings() const { return Lines(platform::LogLevel::Warning); }
  std::vector<std::string> Errors() const { return Lines(platform::LogLevel::Error); }
  int CountContaining(std::string_view text) const {
    int n = 0;
    // Adds one per matching line, however often the text occurs in it.
    for (const auto& l : lines) n += l.text.find(text) != std::string::npos;
    return n;
  }
  bool AnyLineContains(std::string_view text) const { return CountContaining(text) > 0; }
  size_t Size() const { return lines.size(); }
  void Clear() { lines.clear(); }

 private:
  struct Line {
    platform::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
};

}  // namespace quorb::testing
