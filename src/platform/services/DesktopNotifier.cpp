/*
 * Looks for the notifier program on the first Show and keeps the answer for the object's life, so
 * a session bus that appears later is not noticed.
 */
#include "platform/services/DesktopNotifier.h"

#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/services/ProcessLauncher.h"

namespace quorb::platform {

DesktopNotifier& DesktopNotifier::Default() {
  static DesktopNotifier notifier;
  return notifier;
}

bool DesktopNotifier::Show(std::string_view title, std::string_view text) {
  if (!looked) {
    looked = true;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus && *bus) program = ProcessLauncher::Find("notify-send");
    if (program.empty())
      Log::Info("[DesktopNotifier] no desktop notification service (notify-send and a session bus); "
                "notifications are only recorded");
  }
  if (program.empty()) return false;
  // "--" ends the options, so a title starting with a dash is still taken as text.
  return ProcessLauncher::Launch(program, {"--app-name=Quorb", "--", std::string(title), std::string(text)});
}

}  // namespace quorb::platform
