#pragma once
// Where the game's subsystems answer the play field's questions. One of these stands in the game
// scene; while it lives, the gun answers for the shots and the screens offer the second chance and
// skip.
// The score manager answers for the level's score, and the analytics fan-out takes the play
// field's reports. Each answer ends with this component, so a scene built again (or a test's scene) starts from
// the neutral answers.
#include "core/ports/LevelScore.h"
#include "core/ports/PlayFieldAnalytics.h"
#include "core/ports/SecondChancePanel.h"
#include "core/ports/ShooterLink.h"
#include "core/ports/SkipSignal.h"
#include "platform/events/Port.h"
#include "platform/scene/Component.h"

namespace quorb {

class PlayFieldPorts : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The player's gun of the scene, when it stands.
  class GunAnswer : public ShooterLink {
   public:
    int ShootCount() const override;
    void CheckColorsByList(std::span<const BallColor> colors) override;
    platform::Subscription OnShooted(PortCallback listener) override;
  };
  // The screens' manager of the scene, when it stands.
  class ScreensAnswer : public SecondChancePanel {
   public:
    void ShowSecondChancePanel() override;
  };

  // The score manager of the scene, when it stands.
  class ScoreAnswer : public LevelScore {
   public:
    int LevelScores() const override;
    void SetStarsScoresMultiplier(float multiplier) override;
  };

  // The skip button of the screens.
  class SkipAnswer : public SkipSignal {
   public:
    platform::Subscription OnSkip(PortCallback listener) override;
  };

  // The game's analytics fan-out.
  class AnalyticsAnswer : public PlayFieldAnalytics {
   public:
    void CustomEvent(std::string_view eventName, const AnalyticsContents& contents) override;
  };

  GunAnswer gun;
  SkipAnswer skip;
  ScreensAnswer screens;
  ScoreAnswer score;
  AnalyticsAnswer analytics;
  platform::Port<ShooterLink>::Registration gunRegistration;
  platform::Port<SecondChancePanel>::Registration screensRegistration;
  platform::Port<LevelScore>::Registration scoreRegistration;
  platform::Port<SkipSignal>::Registration skipRegistration;
  platform::Port<PlayFieldAnalytics>::Registration analyticsRegistration;
};

}  // namespace quorb
