#pragma once
#include <string>

#include "localization/LocalizationController.h"

namespace quorb {

// The short form for code that sets a text itself: Lc::Tr("combo").
class Lc {
 public:
  static std::string Tr(const std::string& key) { return LocalizationController::Translate(key); }
};

}  // namespace quorb
