#include "app/QuorbApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/Runtime.h"
#include "app/PlayFieldStatus.h"
#include "app/RunResult.h"
#include "app/StatusLine.h"
#include "core/PlayFieldSetup.h"
#include "shooter/ActionShoot.h"
#include "tools/AutoPlayer.h"
#include "localization/LocalizationController.h"
#include "levels/LevelConfig.h"
#include "platform/input/Input.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Window.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/LifesManager.h"
#include "progress/LocalWallClock.h"
#include "progress/MoneyManager.h"
#include "scoring/ScoreManager.h"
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
constexpr int kDefaultScreenshotFrames = 30;
constexpr float kFixedStep = 1.0f / 60.0f;  // headless and screenshot runs

int Fail(const std::string& line) {
  std::fprintf(stderr, "quorb: %s\n", line.c_str());
  return kExitUsage;
}

// Moves the lives' clock of a whole run by this many minutes (tests of lives that come back
// while the game is closed); unset, the real local clock.
constexpr const char* kClockOffsetVariable = "QUORB_CLOCK_OFFSET_MINUTES";

platform::TimeSpan ClockOffset() {
  const char* text = std::getenv(kClockOffsetVariable);
  if (!text || !*text) return platform::TimeSpan::Zero();
  char* end = nullptr;
  const double minutes = std::strtod(text, &end);
  if (*end != '\0') {
    Log::Warning(std::string(kClockOffsetVariable) + " is not a number of minutes: " + text);
    return platform::TimeSpan::Zero();
  }
  return platform::TimeSpan::FromMinutes(minutes);
}

// The managers of the player's saved progress, for the life of a run.
struct ProgressManagers {
  LocalWallClock clock{ClockOffset()};
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::optional<GameStatisticsManager> statistics;
};

// Data folder, log file, content folder and both settings stores: everything a run needs
// before its first scene.
bool StartServices(const CommandLine& cmd, std::string* error, ProgressManagers& progress) {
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
  // The string tables read the stored language from the settings store.
  LocalizationController::Initialize();
  // The saved record first; the managers that copy their values from it start after it.
  GameDataStorageManager::Initialize();
  progress.lifes.emplace(progress.clock);
  progress.money.emplace();
  progress.statistics.emplace();
  return true;
}

void AddCoreStatus(platform::Engine& engine) {
  // The frames really run: a headless run stops when its level ends.
  StatusLine::Add("frames", [&engine] { return engine.time().frameCount; });
  StatusLine::Add("state", [] { return "Menu"; });
  StatusLine::Add("time", [&engine] { return engine.time().time; });
  StatusLine::Add("seed", [] { return platform::Random::Seed(); });
}

// The level a run starts with: the one asked for on the command line, else (when
// `byDefault`) level 1 of NewOrder. Until the menus exist, window and screenshot runs go
// straight into play.
void RequestStartLevel(const CommandLine& cmd, bool byDefault) {
  if (!byDefault && cmd.level == 0 && cmd.mode.empty()) return;
  const GameMode mode = cmd.mode.empty() ? GameMode::NewOrder : *LevelConfig::ParseModeName(cmd.mode);
  PlayFieldSetup::RequestLevel(mode, cmd.level > 0 ? cmd.level : 1);
}

void StartGame(platform::Engine& engine, const CommandLine& cmd, bool levelByDefault) {
  AutoPlayer::enabledForRun = cmd.autoplay;
  GameScene::Register(engine);
  RequestStartLevel(cmd, levelByDefault);
  engine.LoadScene(GameScene::START_SCENE);
}

// The status line of a run: the core facts, the play field's, and how the last level ended.
void AddRunStatus(platform::Engine& engine, RunResult& run) {
  AddCoreStatus(engine);
  PlayFieldStatus::Register();
  run.Listen(engine.time());
  StatusLine::Add("result", [&run]() -> nlohmann::json {
    if (run.result()) return run.result();
    return nullptr;
  });
  StatusLine::Add("shots", [] { return ActionShoot::ShootCount; });
  StatusLine::Add("gameTime", [&run] { return run.gameTime(); });
  StatusLine::Add("score", [] { return ScoreManager::Instance ? ScoreManager::Instance->levelScores() : 0; });
  StatusLine::Add("stars",
                  [] { return ScoreManager::Instance ? ScoreManager::Instance->GetStarsCountFromTotalBalls() : 0; });
  StatusLine::Add("gold", [] { return MoneyManager::Instance ? MoneyManager::Instance->MoneyAmount() : 0; });
  StatusLine::Add("lives", [] { return LifesManager::Instance ? LifesManager::Instance->LifesCount() : 0; });
}

void PrintRunStatus() {
  const std::string line = StatusLine::Build().dump();
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  StatusLine::Clear();
}

int RunHeadless(CommandLine cmd) {
  if (cmd.frames == 0) cmd.frames = kDefaultHeadlessFrames;
  Runtime runtime(platform::AudioOutput::None);
  platform::Engine& engine = runtime.engine();
  RunResult run;
  AddRunStatus(engine, run);
  // A headless run plays one level, with the bot or without: it ends with it, before a next
  // level could start and hide how this one went.
  StartGame(engine, cmd, cmd.autoplay);
  for (int i = 0; i < cmd.frames && !run.ended(); ++i) engine.Frame(kFixedStep);
  engine.ApplicationQuit();
  PrintRunStatus();
  return 0;
}

int RunScreenshot(CommandLine cmd) {
  if (cmd.frames == 0) cmd.frames = kDefaultScreenshotFrames;
  std::string error;
  auto target = platform::OffscreenTarget::Create(cmd.width, cmd.height, &error);
  if (!target) return Fail("cannot render offscreen: " + error);
  int result = 0;
  {
    Runtime runtime(platform::AudioOutput::None);
    if (!runtime.StartRendering(*target, &error)) return Fail("cannot render offscreen: " + error);
    StartGame(runtime.engine(), cmd, true);
    for (int i = 0; i < cmd.frames; ++i) runtime.engine().Frame(kFixedStep);
    if (!target->WritePng(cmd.screenshot, &error)) result = Fail("cannot write the screenshot: " + error);
    runtime.engine().ApplicationQuit();
  }
  if (result == 0) Log::Info("screenshot written to " + cmd.screenshot);
  return result;
}

int RunWindow(const CommandLine& cmd) {
  platform::WindowOptions options;
  options.width = cmd.width;
  options.height = cmd.height;
  options.fullscreen = cmd.fullscreen;
  std::string error;
  auto window = platform::Window::Open(options, &error);
  if (!window) return Fail(error);
  Runtime runtime(platform::AudioOutput::Default);
  if (!runtime.StartRendering(*window, &error)) return Fail("cannot draw in the window: " + error);
  platform::Engine& engine = runtime.engine();
  RunResult run;
  AddRunStatus(engine, run);
  StartGame(engine, cmd, true);
  bool running = true;
  auto last = std::chrono::steady_clock::now();
  while (running) {
    window->PollEvents([&](const SDL_Event& e) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.ApplicationFocus(false);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.ApplicationFocus(true);
      platform::Input::HandleSdlEvent(e);
    });
    window->SetFramePacing(platform::Time::targetFrameRate(), platform::Time::vSyncCount());
    const auto now = std::chrono::steady_clock::now();
    const float delta = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Frame(delta);
    window->Swap();
  }
  engine.ApplicationQuit();
  // Closing the window ends the run like a headless one: with how its last level went.
  PrintRunStatus();
  return 0;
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
  // Headless stdout carries the status line for bots; info lines still reach the log file.
  if (cmd.headless) Log::SetStderrLevel(platform::LogLevel::Warning);
  ProgressManagers progress;
  if (!StartServices(cmd, &error, progress)) return Fail(error);
  if (cmd.headless) return RunHeadless(cmd);
  if (!cmd.screenshot.empty()) return RunScreenshot(cmd);
  return RunWindow(cmd);
}

}  // namespace quorb
