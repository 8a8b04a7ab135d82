#pragma once
// A stand-in for the level-end popup's reports, to be removed when that popup lands: what a won
// level reports, the "level_complete" analytics event and the leaderboard reports (the level's
// score, its total combo count and the level just won). The popup sends these when its animation
// starts; until it exists, this component sends them when the play field enters LevelComplete
// (after the chests have opened and paid, so the score is the level's last). When the popup
// sends them, take this component out of ServicesSetup, or both would report every win.
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "services/CustomAnalytics.h"

namespace quorb {

class LevelEndReportsStandIn : public platform::Component {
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
