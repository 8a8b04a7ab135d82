#pragma once
// Log lines at info, warning and error level, to stderr and to a log file in the data folder.
#include <functional>
#include <string>
#include <string_view>

namespace quorb::platform {

// Silent is above every line: as the stderr level it keeps stderr quiet (fuzzing, tools).
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Silent = 3 };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Also append every line to this file (opened for append; an empty path closes it).
  // Returns false when the file cannot be opened; stderr output goes on either way.
  static bool SetFile(const std::string& path);
  // Lines below this level are not written to stderr (the file gets every line).
  static void SetStderrLevel(LogLevel level);
  // Tests listen here; the listener sees every line. Pass nullptr to remove it.
  using Listener = std::function<void(LogLevel, std::string_view)>;
  static void SetListener(Listener listener);
};

}  // namespace quorb::platform
