#pragma once
#include <string>

namespace quorb {

// A pool registration: which template, and how many copies to make in advance.
struct ObjectPoolEntry {
  std::string Template;  // template name
  int Count = 0;
};

}  // namespace quorb
