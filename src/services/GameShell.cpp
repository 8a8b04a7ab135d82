/*
 * Asks the engine to quit, after writing a log line, when the button is clicked. With no current
 * engine only the line is written; QuitApp can also be called directly, without a button.
 */
#include "services/GameShell.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace quorb {

void GameShell::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clickSubscription = button->onClick.Subscribe(this, &GameShell::QuitApp);
}

void GameShell::QuitApp() {
  Log("Exit");
  if (platform::Engine* engine = platform::Engine::Current()) engine->RequestQuit();
}

void GameShell::Log(std::string_view msg) { platform::Log::Info("[GameShell] " + std::string(msg)); }

}  // namespace quorb
