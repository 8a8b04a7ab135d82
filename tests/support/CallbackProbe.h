#pragma once
// A component that writes every call-back it receives into a shared log, so one test can
// compare a whole sequence.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace quorb::testing {

using CallLog = std::vector<std::string>;

class CallbackProbe : public platform::Component {
 public:
  CallbackProbe(CallLog& log, std::string label) : log(&log), label(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

  // Runs inside the named call-back, after it is logged.
  std::function<void(CallbackProbe&)> onCall;
  std::string callHook;

 private:
  void Note(const char* what) {
    log->push_back(label + "." + what);
    if (onCall && callHook == what) onCall(*this);
  }
  CallLog* log;
  std::string label;
};

}  // namespace quorb::testing
