/*
 * Loads the chapters, keeps the one that fits the current level, and puts its picture on the
 * backgrounds. A level change only moves the current chapter and tells the listeners; the picture
 * follows when the game state turns to Loading or LevelStarting. The current chapter is a pointer
 * into chapterConfigs, so that vector has to be filled before the first lookup and left alone
 * while the pointer is in use.
 */
#include "progress/ChapterManager.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "progress/LevelManager.h"

namespace quorb {
namespace {
constexpr const char* kTag = "[ChapterManager] ";
}  // namespace

std::vector<ChapterConfig> ChapterManager::LoadChapters() {
  std::vector<ChapterConfig> chapters;
  for (const platform::JsonAsset& asset : platform::Assets::LoadJsonFolder(ChapterConfig::FOLDER)) {
    // Only accepted chapters count towards the limit, so a refused file does not take a place.
    if (static_cast<int>(chapters.size()) >= MAX_CHAPTERS) {
      platform::Log::Error(std::string(kTag) + ChapterConfig::FOLDER + ": more than " + std::to_string(MAX_CHAPTERS) +
                           " chapters; the rest are left out");
      break;
    }
    std::string error;
    const std::string file = std::string(ChapterConfig::FOLDER) + "/" + asset.name + ".json";
    if (std::optional<ChapterConfig> c = ChapterConfig::FromJson(asset.json, file, &error))
      chapters.push_back(std::move(*c));
    else
      platform::Log::Error(kTag + error);
  }
  // Chapters with the same number keep their load order. This matters where ranges overlap, since
  // GetChapterForLevel takes the first match.
  std::stable_sort(chapters.begin(), chapters.end(),
                   [](const ChapterConfig& a, const ChapterConfig& b) { return a.number < b.number; });
  if (chapters.empty()) platform::Log::Error(std::string(kTag) + "no chapters in " + ChapterConfig::FOLDER);
  return chapters;
}

void ChapterManager::Awake() {
  instance = this;
  chapterConfigs = LoadChapters();
  levelSubscription = LevelManager::onCurrentLevelUpdated.Subscribe(this, &ChapterManager::OnCurrentLevelUpdated);
  // The subscription reports only later changes, so the handler is run once by hand to set the
  // starting chapter; level 1 stands in when there is no LevelManager.
  OnCurrentLevelUpdated(LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelNumber() : 1);
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &ChapterManager::OnGameStateChanged);
  // The menu stands on the current chapter's picture too, not on a bare colour until the first
  // level loads.
  ShowLevelBackground();
}

void ChapterManager::OnDestroy() {
  // A manager that has woken since and taken over the instance keeps it.
  if (instance == this) instance = nullptr;
}

void ChapterManager::SetCurrentChapterConfig(const ChapterConfig* config) {
  _currentChapterConfig = config;
  onCurrentChapterUpdated.Raise(config);
}

const ChapterConfig* ChapterManager::GetChapterForLevel(int levelNumber) const {
  if (chapterConfigs.empty()) return nullptr;
  const int count = LevelManager::Instance ? LevelManager::Instance->levelCount() : 0;
  const int r = LevelManager::RepeatedLevelNumber(levelNumber, count);
  for (const ChapterConfig& c : chapterConfigs)
    if (c.minLevelNumber <= r && r <= c.maxLevelNumber) return &c;
  // After the sort this is the chapter with the highest number.
  return &chapterConfigs.back();
}

void ChapterManager::OnCurrentLevelUpdated(int) {
  // Whichever mode's level changed, the chapter follows the chosen mode's current level.
  SetCurrentChapterConfig(GetChapterForLevel(LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelNumber() : 1));
}

void ChapterManager::OnGameStateChanged(GameState, GameState next) {
  if (next == GameState::LevelStarting || next == GameState::Loading) ShowLevelBackground();
}

void ChapterManager::ShowLevelBackground() {
  // Without a chapter the backgrounds keep the picture they have.
  if (!_currentChapterConfig) return;
  const std::string picture = _currentChapterConfig->LevelBackgroundPath();
  for (const platform::Handle<platform::BackgroundImage>& background : ChapterBackgrounds)
    if (platform::BackgroundImage* b = background.Get()) b->sprite = picture;
}

}  // namespace quorb
