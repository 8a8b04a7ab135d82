#include "app/RunInputs.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Runtime.h"
#include "app/ServicesSetup.h"
#include "levels/LevelConfig.h"
#include "platform/app/AppInfo.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "progress/FileStorage.h"
#include "progress/LocalWallClock.h"
#include "progress/WallClock.h"
#include "tools/DevToolsController.h"
#include "ui/OutOfTimePopUpController.h"

namespace quorb {
namespace {

constexpr const char* kTag = "[RunInputs] ";

// A fresh folder under $TMPDIR (else /tmp), or nothing.
std::optional<std::string> MakeFolder(std::string* error) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/quorb-replay-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    if (error) *error = "cannot make a data folder for the replay under " + pattern;
    return std::nullopt;
  }
  return pattern;
}

}  // namespace

RunInputs::~RunInputs() {
  if (replayFolder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(replayFolder, ec);
}

bool RunInputs::Prepare(CommandLine& cmd, std::string* error) {
  if (cmd.replay.empty()) {
    recordPath = cmd.record;
    return true;
  }
  std::string why;
  recording = platform::InputRecording::Load(cmd.replay, &why);
  if (recording) start = ReplayStart::FromHeader(recording->header, &why);
  if (!recording || !start) {
    *error = "cannot replay " + (why.rfind(cmd.replay, 0) == 0 ? why : cmd.replay + ": " + why);
    recording.reset();
    return false;
  }
  if (start->version != platform::AppInfo::Version())
    platform::Log::Warning(std::string(kTag) + cmd.replay + " was recorded by version " + start->version +
                           "; this is " + platform::AppInfo::Version() + ", so the run may go differently");
  if (!recording->complete)
    platform::Log::Warning(std::string(kTag) + cmd.replay + " has no end line: it plays up to its last input");
  cmd.seed = start->seed;
  cmd.width = start->width;
  cmd.height = start->height;
  // A run that pressed play presses it again for the same mode. Its level is the one the recorded
  // save already holds as current (the recording reads the save after the run chose it), so it is
  // not named again: a current level past the last record plays an earlier one again, which a
  // level named on the command line may not.
  cmd.level = 0;
  cmd.mode.clear();
  cmd.autoplay = false;  // the built-in player's presses are among the recorded inputs
  // The developer panel stands in the replay exactly when it stood in the run, whatever this
  // build keeps: its button and its presses were the run's.
  DevToolsController::keptByBuild = start->devTools;
  cmd.dev = start->devTools;
  // The offer is declined in the replay exactly when it was in the run.
  OutOfTimePopUpController::declineWhenUnattended = start->declinesOffers;
  if (start->level) cmd.mode = std::string(LevelConfig::ModeName(start->level->first));
  const auto folder = MakeFolder(error);
  if (!folder) return false;
  replayFolder = *folder;
  cmd.dataDir = replayFolder;
  std::string writeError;
  if (!start->save.empty() &&
      !platform::AtomicFile::Write(replayFolder + "/" + FileStorage::FILE_NAME, start->save, &writeError)) {
    *error = writeError;
    return false;
  }
  if (!platform::AtomicFile::Write(replayFolder + "/" + platform::SettingsStore::FILE_NAME, start->settings.dump(),
                                   &writeError)) {
    *error = writeError;
    return false;
  }
  return true;
}

platform::TimeSpan RunInputs::ReplayClockOffset() const {
  return start ? start->clock - LocalWallClock::Default().Now() : platform::TimeSpan::Zero();
}

void RunInputs::AfterServices() {
  if (!Replaying()) return;
  auto& secure = platform::EncryptedSettingsStore::Instance();
  if (!secure.ImportValues(start->secureSettings))
    platform::Log::Warning(std::string(kTag) + "the recorded secure settings are not readable; the replay starts without them");
  secure.Save();
  ServicesSetup::sendsRequests = false;
  platform::UrlOpener::SetLaunching(false);
}

bool RunInputs::Begin(Runtime& run, const CommandLine& cmd, std::optional<std::pair<GameMode, int>> startLevel,
                      const WallClock& clock, bool fixedStep, std::string* error) {
  runtime = &run;
  if (Replaying()) {
    platform::Screen::SetSize(start->width, start->height);
    playback.emplace(*recording);
    return true;
  }
  if (recordPath.empty()) return true;
  ReplayStart begin;
  begin.version = platform::AppInfo::Version();
  begin.seed = platform::Random::Seed();
  begin.level = startLevel;
  begin.autoplay = cmd.autoplay;
  begin.devTools = DevToolsController::keptByBuild || cmd.dev;
  begin.declinesOffers = cmd.headless && !cmd.autoplay;
  begin.width = platform::Screen::width();
  begin.height = platform::Screen::height();
  begin.clock = clock.Now();
  if (const auto save = platform::AtomicFile::Read(platform::DataFolder::File(FileStorage::FILE_NAME), nullptr,
                                                  static_cast<std::size_t>(FileStorage::MAX_FILE_BYTES)))
    begin.save = *save;
  if (const auto text = platform::AtomicFile::Read(platform::DataFolder::File(platform::SettingsStore::FILE_NAME), nullptr,
                                                  platform::SettingsStore::MAX_FILE_BYTES)) {
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (settings.is_object()) begin.settings = settings;
  }
  begin.secureSettings = platform::EncryptedSettingsStore::Instance().ExportValues();
  constexpr float kHeadlessStep = 1.0f / 60.0f;
  recorder.emplace(recordPath, begin.ToHeader(), fixedStep ? kHeadlessStep : 0.0f);
  if (!recorder->ok()) {
    *error = recorder->error();
    recorder.reset();
    return false;
  }
  recorder->Attach(run.inputSystem(), run.uiSystem());
  return true;
}

bool RunInputs::Continue(std::uint64_t frame, std::uint64_t limit, bool levelEnded) const {
  if (playback) return !playback->Done(frame);
  return (limit == 0 || frame < limit) && !levelEnded;
}

float RunInputs::BeforeFrame(std::uint64_t frame, float delta) {
  if (playback && runtime)
    return playback->BeforeFrame(frame, runtime->engine(), runtime->inputSystem(), runtime->uiSystem());
  // What the recording can hold is what the run gets, so a replay sees the very same frames.
  delta = std::min(delta, platform::InputRecording::MAX_DELTA);
  if (recorder) recorder->BeginFrame(delta);
  return delta;
}

void RunInputs::AfterFrame() {
  if (recorder) recorder->EndFrame();
}

void RunInputs::Focus(bool focused) {
  if (recorder) recorder->Focus(focused);
}

void RunInputs::Size(int width, int height) {
  if (recorder) recorder->Size(width, height);
}

bool RunInputs::Finish(std::string* error) {
  if (!recorder) return true;
  recorder->Finish();
  const bool ok = recorder->ok();
  if (!ok && error) *error = recorder->error();
  if (ok) platform::Log::Info(std::string(kTag) + "the run's inputs are in " + recordPath);
  recorder.reset();
  return ok;
}

}  // namespace quorb
