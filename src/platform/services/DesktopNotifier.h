#pragma once
// Shows a notification on the desktop through its notification service, where one is cheaply
// at hand: the freedesktop "notify-send" program with a session bus to reach the service. Where
// there is none, Show does nothing, quietly (the log says so once).
#include <string>
#include <string_view>

namespace quorb::platform {

class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // False when nothing could show it.
  virtual bool Show(std::string_view title, std::string_view text);

  // The one the local notification service uses unless given another.
  static DesktopNotifier& Default();

 private:
  bool looked = false;
  std::string program;  // empty when there is no service
};

}  // namespace quorb::platform
