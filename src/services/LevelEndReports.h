#pragma once
// What a won level reports: the "level_complete" analytics event and the leaderboard reports
// (the level's score, its total combo count and the level just won). The level-end popup sends
// these when its animation starts; until that popup exists, this component sends them when the
// play field enters LevelComplete.
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "services/CustomAnalytics.h"

namespace quorb {

class LevelEndReports : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // The event's entries for the level just won, in the order the analytics service reads them.
  static AnalyticsContents LevelCompleteContents();
  static void ReportLevelComplete();

 private:
  platform::Subscription stateChanged;
};

}  // namespace quorb
