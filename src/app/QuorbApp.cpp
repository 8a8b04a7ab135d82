#include "app/QuorbApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/RunInputs.h"
#include "app/Runtime.h"
#include "app/ServiceBackends.h"
#include "app/PlayFieldStatus.h"
#include "app/RunResult.h"
#include "app/ScreenOpener.h"
#include "app/StatusLine.h"
#include "core/GameManager.h"
#include "bonuses/BonusesManager.h"
#include "bonuses/special/SpecialBallsCounter.h"
#include "core/PlayFieldSetup.h"
#include "shooter/ActionShoot.h"
#include "tools/AutoPlayer.h"
#include "tools/DevToolsController.h"
#include "ui/OutOfTimePopUpController.h"
#include "localization/LocalizationController.h"
#include "levels/LevelConfig.h"
#include "platform/input/Input.h"
#include "platform/render/Visuals.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Window.h"
#include "pool/PoolSettings.h"
#include "progress/GameDataStorageManager.h"
#include "progress/GameStatisticsManager.h"
#include "progress/LevelManager.h"
#include "progress/LifesManager.h"
#include "progress/LocalWallClock.h"
#include "progress/MoneyManager.h"
#include "scoring/Chest.h"
#include "progress/PermanentInventorySave.h"
#include "scoring/ScoreManager.h"
#include "platform/app/Assets.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"

namespace quorb {
namespace {

using platform::Log;

// A bad command line, a missing display or data folder, and content that stops the requested
// level all end a run with this code, so that scripts and CI can tell.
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

// The managers of the player's saved progress and the outside services, for the life of a run.
struct ProgressManagers {
  explicit ProgressManagers(platform::TimeSpan clockOffset) : clock(clockOffset) {}
  LocalWallClock clock;
  std::optional<LevelManager> levels;
  std::optional<LifesManager> lifes;
  std::optional<MoneyManager> money;
  std::optional<GameStatisticsManager> statistics;
  std::optional<PermanentInventorySave> bonusStock;
  platform::Port<SavedBonusStock>::Registration bonusStockAnswer;
  ServiceBackends services;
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
  progress.levels.emplace();
  progress.lifes.emplace(progress.clock);
  progress.money.emplace();
  progress.statistics.emplace();
  progress.bonusStockAnswer.Begin(progress.bonusStock.emplace());
  progress.services.Start();
  return true;
}

void AddCoreStatus(platform::Engine& engine) {
  // The frames really run: a headless run stops when its level ends.
  StatusLine::Add("frames", [&engine] { return engine.time().frameCount; });
  StatusLine::Add("state", [] { return "Menu"; });
  StatusLine::Add("time", [&engine] { return engine.time().time; });
  StatusLine::Add("seed", [] { return platform::Random::Seed(); });
}

// A run that names a mode or a level (or lets the built-in player play) makes them the
// player's current ones and presses play; any other run opens in the menu.
bool PressesPlay(const CommandLine& cmd) {
  return cmd.autoplay || cmd.level > 0 || !cmd.mode.empty() || ScreenOpener::PlaysALevel(cmd.screen);
}

// Makes the mode and level the command line names the player's current ones, and returns the
// level the run presses play for (nothing for a run that opens in the menu), which a recording
// keeps so that its replay presses play for the same one.
std::optional<std::pair<GameMode, int>> ChooseStartLevel(const CommandLine& cmd) {
  LevelManager* levels = LevelManager::Instance;
  if (!levels) return std::nullopt;
  if (!cmd.mode.empty()) levels->SetCurrentGameMode(*LevelConfig::ParseModeName(cmd.mode));
  if (cmd.level > 0) levels->SetCurrentLevel(cmd.level);
  if (!PressesPlay(cmd)) return std::nullopt;
  return std::pair{levels->currentGameMode(), levels->GetCurrentLevelNumber()};
}

// Why the level a run presses play for cannot be played, found before the first frame from the
// files it reads (the pool settings, the ball table, its record and templates); nothing when it
// can.
std::optional<std::string> StartLevelRefusal(const CommandLine& cmd) {
  if (!PressesPlay(cmd)) return std::nullopt;
  std::string error;
  if (!PoolSettings::Load(PoolSettings::FILE, &error)) return error;
  const LevelManager* levels = LevelManager::Instance;
  if (!levels) return std::nullopt;
  const GameMode mode = levels->currentGameMode();
  const int number = levels->GetCurrentLevelNumber();
  // A level named on the command line must exist as it is named; the saved current level may
  // lie past the last record and play an earlier one again.
  std::error_code ec;
  if (cmd.level == 0 &&
      !std::filesystem::exists(std::filesystem::symlink_status(platform::Assets::File(LevelConfig::RelativePath(mode, number)), ec)))
    return std::nullopt;
  if (!PlayFieldSetup::CheckLevel(mode, number, &error)) return error;
  return std::nullopt;
}

// Registers the scenes and loads the start scene, pressing play for the level ChooseStartLevel
// made current when the run asks for one. A level that cannot be played is not started: the refusal comes back, and a window run goes on in the menu.
std::optional<std::string> StartGame(platform::Engine& engine, const CommandLine& cmd) {
  AutoPlayer::enabledForRun = cmd.autoplay;
  DevToolsController::requestedForRun = cmd.dev;
  // Nobody answers the out-of-time offer of a headless run without the built-in player: it
  // counts as declined, so the run ends with its level. A played-back run answers it as its
  // recording says (RunInputs::Prepare).
  if (cmd.replay.empty()) OutOfTimePopUpController::declineWhenUnattended = cmd.headless && !cmd.autoplay;
  // The templates are registered first: the checks look the level's names up among them.
  GameScene::Register(engine, GameSceneOptions{PressesPlay(cmd), cmd.openChest, cmd.screen});
  std::optional<std::string> refusal = StartLevelRefusal(cmd);
  if (refusal) GameScene::Register(engine, GameSceneOptions{false, cmd.openChest, cmd.screen});
  engine.LoadScene(GameScene::START_SCENE);
  return refusal;
}

// A run that pressed play and stands in the menu without a level: the level was refused (the
// log says why), or the player has no life left.
bool RequestedLevelMissing(const CommandLine& cmd) {
  return PressesPlay(cmd) && GameManager::Instance && !PlayFieldSetup::LevelInPlay();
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
  // The saved progress: the chosen mode's current level (after a win, already the next one).
  StatusLine::Add("currentLevel",
                  [] { return LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelNumber() : 0; });
  StatusLine::Add("soulsCollected", [] { return Chest::levelSoulsCollected(); });
  StatusLine::Add("chestsOpened", [] { return Chest::levelChestsOpened(); });
  StatusLine::Add("secondChances", [] { return OutOfTimePopUpController::secondChancesBought(); });
  StatusLine::Add("goldSpent", [] { return MoneyManager::Instance ? MoneyManager::Instance->goldSpent() : 0; });
  StatusLine::Add("bonusesUsed", [] {
    nlohmann::json used = nlohmann::json::object();
    for (BonusType t : BONUS_TYPES) used[std::string(BonusTypeName(t))] = BonusesManager::bonusesUsedByType().Get(t);
    return used;
  });
  StatusLine::Add("specialBalls", [] {
    nlohmann::json appeared = nlohmann::json::object();
    for (SpecialBallType t : SpecialBallsCounter::KINDS)
      appeared[std::string(SpecialBallTypeName(t))] = SpecialBallsCounter::Appeared(t);
    return appeared;
  });
}

void PrintRunStatus() {
  const std::string line = StatusLine::Build().dump();
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  StatusLine::Clear();
}

int RunHeadless(CommandLine cmd, RunInputs& inputs, const WallClock& clock) {
  if (cmd.frames == 0) cmd.frames = kDefaultHeadlessFrames;
  // Nobody sits in front of a headless run: a store page it asks for is only logged.
  platform::UrlOpener::SetLaunching(false);
  // Nor is anything drawn: what only the eye would see is skipped.
  platform::Visuals::SetDrawn(false);
  Runtime runtime(platform::AudioOutput::None);
  platform::Engine& engine = runtime.engine();
  RunResult run;
  AddRunStatus(engine, run);
  // A headless run plays one level, with the bot or without: it ends with it, before a next
  // level could start and hide how this one went.
  std::string error;
  if (!inputs.Begin(runtime, cmd, ChooseStartLevel(cmd), clock, true, &error)) return Fail(error);
  if (const auto refusal = StartGame(engine, cmd)) {
    StatusLine::Clear();
    return Fail(*refusal);
  }
  for (std::uint64_t i = 0; inputs.Continue(i, static_cast<std::uint64_t>(cmd.frames), run.ended()); ++i) {
    engine.Frame(inputs.BeforeFrame(i, kFixedStep));
    inputs.AfterFrame();
    if (RequestedLevelMissing(cmd)) {
      StatusLine::Clear();
      return Fail(LifesManager::Instance && LifesManager::Instance->LifesCount() < 1
                      ? "cannot start the level: no lives left (one comes back every 30 minutes)"
                      : "cannot start the level: see quorb.log in " + platform::DataFolder::Path());
    }
  }
  engine.ApplicationQuit();
  PrintRunStatus();
  if (!inputs.Finish(&error)) return Fail(error);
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
    ChooseStartLevel(cmd);
    // No picture of a level that could not start: the run fails as a headless one would.
    if (const auto refusal = StartGame(runtime.engine(), cmd)) return Fail(*refusal);
    for (int i = 0; i < cmd.frames; ++i) {
      runtime.engine().Frame(kFixedStep);
      target->FinishFrame();
    }
    if (!target->WritePng(cmd.screenshot, &error)) result = Fail("cannot write the screenshot: " + error);
    runtime.engine().ApplicationQuit();
  }
  if (result == 0) Log::Info("screenshot written to " + cmd.screenshot);
  return result;
}

std::unique_ptr<platform::Window> OpenWindow(const CommandLine& cmd, std::string* error) {
  platform::WindowOptions options;
  options.width = cmd.width;
  options.height = cmd.height;
  options.fullscreen = cmd.fullscreen;
  return platform::Window::Open(options, error);
}

int RunWindow(const CommandLine& cmd, std::unique_ptr<platform::Window> window, RunInputs& inputs,
              const WallClock& clock) {
  std::string error;
  Runtime runtime(platform::AudioOutput::Default);
  if (!runtime.StartRendering(*window, &error)) return Fail("cannot draw in the window: " + error);
  platform::Engine& engine = runtime.engine();
  RunResult run;
  AddRunStatus(engine, run);
  if (!inputs.Begin(runtime, cmd, ChooseStartLevel(cmd), clock, false, &error)) return Fail(error);
  // A start level that cannot be played is said at once and shown in the window over the menu;
  // the run still ends with the content error's code when the window is closed.
  const std::optional<std::string> refusal = StartGame(engine, cmd);
  if (refusal) {
    std::fprintf(stderr, "quorb: %s\n", refusal->c_str());
    GameScene::ShowContentError(engine, *refusal);
  }
  bool running = true;
  auto last = std::chrono::steady_clock::now();
  for (std::uint64_t frame = 0; running && inputs.Continue(frame, 0, false); ++frame) {
    window->PollEvents([&](const SDL_Event& e) {
      if (e.type == SDL_QUIT) running = false;
      // A replay's inputs, focus changes and sizes come from its recording only.
      if (inputs.Replaying()) return;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        inputs.Focus(false);
        engine.ApplicationFocus(false);
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        inputs.Focus(true);
        engine.ApplicationFocus(true);
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        inputs.Size(e.window.data1, e.window.data2);
      platform::Input::HandleSdlEvent(e);
    });
    window->SetFramePacing(platform::Time::targetFrameRate(), platform::Time::vSyncCount());
    const auto now = std::chrono::steady_clock::now();
    const float delta = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Frame(inputs.BeforeFrame(frame, delta));
    inputs.AfterFrame();
    window->Swap();
    if (engine.QuitRequested()) running = false;
  }
  engine.ApplicationQuit();
  // Closing the window ends the run like a headless one: with how its last level went.
  PrintRunStatus();
  if (!inputs.Finish(&error)) return Fail(error);
  return refusal ? kExitUsage : 0;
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
  // Headless stdout carries the status line for bots, and screenshot runs serve scripts too:
  // info lines still reach the log file.
  if (cmd.headless || !cmd.screenshot.empty()) Log::SetStderrLevel(platform::LogLevel::Error);
  RunInputs inputs;
  if (!inputs.Prepare(cmd, &error)) return Fail(error);
  // A window run without a display ends before anything else starts: one line, nothing written.
  std::unique_ptr<platform::Window> window;
  if (!cmd.headless && cmd.screenshot.empty() && !(window = OpenWindow(cmd, &error))) return Fail(error);
  ProgressManagers progress(inputs.Replaying() ? inputs.ReplayClockOffset() : ClockOffset());
  if (!StartServices(cmd, &error, progress)) return Fail(error);
  inputs.AfterServices();
  if (cmd.headless) return RunHeadless(cmd, inputs, progress.clock);
  if (!cmd.screenshot.empty()) return RunScreenshot(cmd);
  return RunWindow(cmd, std::move(window), inputs, progress.clock);
}

}  // namespace quorb
