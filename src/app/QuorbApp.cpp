#include "app/QuorbApp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/StatusLine.h"
#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"

namespace quorb {
namespace {

using platform::Log;

constexpr int kExitUsage = 2;
constexpr int kDefaultHeadlessFrames = 600;
constexpr float kHeadlessStep = 1.0f / 60.0f;

int Fail(const std::string& line) {
  std::fprintf(stderr, "quorb: %s\n", line.c_str());
  return kExitUsage;
}

// Data folder, log file, content folder and both settings stores: everything a run needs
// before its first scene.
bool StartServices(const CommandLine& cmd, std::string* error) {
  if (!platform::DataFolder::Init(cmd.dataDir, error)) return false;
  if (!Log::SetFile(platform::DataFolder::File("quorb.log"))) {
    *error = "cannot write the log file in " + platform::DataFolder::Path();
    return false;
  }
  if (!platform::Assets::Init(cmd.assetsDir, cmd.executable, error)) return false;
  platform::SettingsStore::Instance().Open(platform::DataFolder::File(platform::SettingsStore::FILE_NAME));
  platform::EncryptedSettingsStore::Instance().Open(
      platform::DataFolder::File(platform::EncryptedSettingsStore::FILE_NAME),
      platform::DataFolder::File(platform::EncryptedSettingsStore::KEY_FILE_NAME));
  platform::Random::InitState(cmd.seed ? *cmd.seed : static_cast<std::uint64_t>(std::time(nullptr)));
  return true;
}

void AddCoreStatus(const CommandLine& cmd, platform::Engine& engine) {
  const int frames = cmd.frames;
  StatusLine::Add("frames", [frames] { return frames; });
  StatusLine::Add("state", [] { return "Menu"; });
  StatusLine::Add("time", [&engine] { return engine.time().time; });
  StatusLine::Add("seed", [] { return platform::Random::Seed(); });
}

int RunHeadless(CommandLine cmd) {
  if (cmd.frames == 0) cmd.frames = kDefaultHeadlessFrames;
  platform::Engine engine;
  GameScene::Register(engine);
  AddCoreStatus(cmd, engine);
  engine.LoadScene(GameScene::START_SCENE);
  for (int i = 0; i < cmd.frames; ++i) engine.Frame(kHeadlessStep);
  engine.ApplicationQuit();
  const std::string line = StatusLine::Build().dump();
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  StatusLine::Clear();
  return 0;
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int QuorbApp::Main(int argc, char** argv) {
  CommandLine cmd;
  std::string error;
  if (!cmd.Parse(argc, argv, &error)) return Fail(error);
  if (cmd.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!StartServices(cmd, &error)) return Fail(error);
  if (cmd.headless) return RunHeadless(cmd);
  if (!HasDisplay()) return Fail("no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless or --screenshot");
  return Fail("the window is not available in this build yet; use --headless");
}

}  // namespace quorb
