/*
 * Joins a source tag and a message into one info log line; LogBold puts bold markup around the tag
 * only.
 */
#include "tools/LogUtility.h"

#include "platform/log/Format.h"
#include "platform/log/Log.h"

namespace quorb {

void LogUtility::Log(std::string_view source, std::string_view msg) {
  platform::Log::Info(platform::Format("[{0}] {1}", source, msg));
}

void LogUtility::LogBold(std::string_view source, std::string_view msg) {
  platform::Log::Info(platform::Format("<b>[{0}]</b> {1}", source, msg));
}

}  // namespace quorb
