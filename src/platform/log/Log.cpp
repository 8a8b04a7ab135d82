/*
 * Sends each log line to stderr, an open log file and a listener, as far as each is set up to take
 * it. The public methods share one process-wide state and hold its lock throughout, so threads can
 * log while another changes the settings.
 */
#include "platform/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace quorb::platform {
namespace {

struct LogState {
  // Recursive because Write calls the listener with the lock held: a listener that logs locks it
  // again on the same thread.
  std::recursive_mutex mutex;
  std::FILE* file = nullptr;
  LogLevel stderrLevel = LogLevel::Info;
  Log::Listener listener;
  ~LogState() {
    if (file) std::fclose(file);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A string_view need not end in a zero byte, so the length must bound what %.*s reads.
  const int len = static_cast<int>(message.size());
  if (level >= s.stderrLevel) std::fprintf(stderr, "%s%.*s\n", Prefix(level), len, message.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), len, message.data());
    std::fflush(s.file);
  }
  if (s.listener) s.listener(level, message);
}

bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The old file closes first, so a failed open leaves no log file at all.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  // Opened without blocking and kept only when it is a regular file: a named pipe in its place
  // would otherwise hold the start until some reader came.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // On success the stream owns the descriptor, and fclose closes both.
  s.file = ::fdopen(fd, "a");
  if (!s.file) ::close(fd);
  return s.file != nullptr;
}

void Log::SetStderrLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

void Log::SetListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.listener = std::move(listener);
}

}  // namespace quorb::platform
