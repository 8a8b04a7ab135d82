#pragma once
#include <string_view>

namespace quorb {

// Log lines tagged with their source, plain or bold for the engine's rich-text console.
class LogUtility {
 public:
  static void Log(std::string_view source, std::string_view msg);
  static void LogBold(std::string_view source, std::string_view msg);
};

}  // namespace quorb
