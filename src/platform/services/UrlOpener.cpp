/*
 * Announces an address, then puts it through three checks, each ending in false on failure, before
 * starting the desktop's handler.
 */
#include "platform/services/UrlOpener.h"

#include "platform/log/Log.h"
#include "platform/services/ProcessLauncher.h"

namespace quorb::platform {

bool UrlOpener::OpenURL(std::string_view url) {
  Opened.Raise(url);
  Log::Info("[UrlOpener] open " + std::string(url));
  if (!launching) return false;
  // A scheme first ("https://…"): nothing the handler could take for an option of its own.
  const bool hasScheme = !url.empty() && ((url[0] >= 'a' && url[0] <= 'z') || (url[0] >= 'A' && url[0] <= 'Z')) &&
                         url.find(':') != std::string_view::npos;
  if (!hasScheme) {
    Log::Warning("[UrlOpener] refused to open " + std::string(url) + ": not an address with a scheme");
    return false;
  }
  // Looked up on the first call that gets this far and kept for the life of the process, an empty
  // result included, so a handler installed later goes unnoticed until a restart.
  static const std::string handler = ProcessLauncher::Find("xdg-open");
  if (handler.empty()) {
    Log::Warning("[UrlOpener] cannot open " + std::string(url) + ": no xdg-open on this system");
    return false;
  }
  return ProcessLauncher::Launch(handler, {std::string(url)});
}

}  // namespace quorb::platform
