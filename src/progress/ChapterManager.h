#pragma once
// Maps the current level of the chosen mode to its chapter, and shows the chapter's picture
// behind the level on the backgrounds it is given.
#include <vector>

#include "core/GameState.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/render/BackgroundImage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "progress/ChapterConfig.h"

namespace quorb {

class ChapterManager : public platform::Component {
 public:
  // More chapters than anyone authors; a folder beyond it is cut there (logged).
  static constexpr int MAX_CHAPTERS = 100;

  static inline ChapterManager* instance = nullptr;

  // Raised by every set of the current chapter, also when it stays the same; nullptr when no
  // chapter could be loaded.
  static inline platform::Event<ChapterManager, const ChapterConfig*> onCurrentChapterUpdated{"onCurrentChapterUpdated"};

  std::vector<platform::Handle<platform::BackgroundImage>> ChapterBackgrounds;
  // By `number`, ascending; filled on creation from assets/chapters/.
  std::vector<ChapterConfig> chapterConfigs;

  void Awake() override;
  void OnDestroy() override;

  const ChapterConfig* currentChapterConfig() const { return _currentChapterConfig; }
  void SetCurrentChapterConfig(const ChapterConfig* config);

  // The first chapter whose range holds the level's repeated number; the last chapter when none
  // does; nullptr without chapters.
  const ChapterConfig* GetChapterForLevel(int levelNumber) const;
  // Reads and checks every chapter file (refused ones are logged and left out), ordered by number.
  static std::vector<ChapterConfig> LoadChapters();

 private:
  void OnCurrentLevelUpdated(int levelNumber);
  void OnGameStateChanged(GameState previous, GameState next);
  void ShowLevelBackground();

  const ChapterConfig* _currentChapterConfig = nullptr;
  platform::Subscription levelSubscription;
  platform::Subscription stateSubscription;
};

}  // namespace quorb
