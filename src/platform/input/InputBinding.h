#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputControl.h"
#include "platform/input/InputProcessor.h"

namespace quorb::platform {

// One binding of an action: a control path, or a composite made of parts (a "2DVector" of
// up/down/left/right buttons). `groups` lists the control schemes it belongs to, separated by
// ';'. A path that doesn't parse stays in the list but never actuates.
struct InputBinding {
  struct Part {
    std::string name;  // "up", "down", "left", "right"
    std::string path;
    std::string groups;
    InputControl control;
    bool resolved = false;
  };
  enum class CompositeMode { DigitalNormalized, Digital, Analog };

  std::string path;  // for a composite: its kind, e.g. "2DVector"
  std::string groups;
  std::vector<InputProcessor> processors;
  InputControl control;
  bool resolved = false;

  bool isComposite = false;
  CompositeMode mode = CompositeMode::DigitalNormalized;
  std::vector<Part> parts;

  static bool GroupsContain(std::string_view groups, std::string_view group);
};

}  // namespace quorb::platform
