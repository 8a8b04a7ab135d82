#pragma once
// Shared by the fuzz targets: the input as text or parsed JSON (parsed as the game parses
// outside JSON), logs kept off the terminal, and a check that aborts, so that a broken promise
// is a finding like a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/storage/JsonText.h"

namespace quorb::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Refusals are logged by design; written out they would only slow the run down.
inline void Quiet() { platform::Log::SetStderrLevel(platform::LogLevel::Silent); }

inline std::optional<nlohmann::json> Json(const std::uint8_t* data, std::size_t size) {
  return platform::JsonText::Parse(Text(data, size));
}

#define QUORB_FUZZ_CHECK(condition)                                                   \
  do {                                                                                \
    if (!(condition)) {                                                               \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (false)

// A refusal is one line: it names the file and says why.
inline bool OneLine(std::string_view message, std::string_view file) {
  return message.substr(0, file.size()) == file && message.find('\n') == std::string_view::npos &&
         message.find('\r') == std::string_view::npos;
}

}  // namespace quorb::fuzz
