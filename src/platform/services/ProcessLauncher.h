#pragma once
// Starts a desktop helper program (a notification sender, a URL opener) without a shell and
// without waiting for it: its output is dropped and a small thread of its own reaps it.
#include <string>
#include <string_view>
#include <vector>

namespace quorb::platform {

class ProcessLauncher {
 public:
  // The full path of `name` when it is an executable file in one of PATH's folders; empty when
  // it is not found.
  static std::string Find(std::string_view name);
  // Starts `program` (a full path) with `arguments`. False when it cannot be started.
  static bool Launch(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace quorb::platform
