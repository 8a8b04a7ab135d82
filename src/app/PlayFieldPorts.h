#pragma once
// Where the game's subsystems answer the play field's questions. One of these stands in the game
// scene; while it lives, the gun answers for the shots and the screens offer the second chance and
// skip.
// The score manager answers for the level's score, the chests for the souls in flight and the
// chests to open, the effects make the faders of the play field's templates, the bonus manager
// answers for used and freed bonuses and takes the reward chests' bonuses, the HUD tells whether
// its bonus bubbles still fly, the bonus effects bind the colour gates, the analytics fan-out
// takes the play field's reports, and the special balls answer for themselves. Each answer ends
// with this component, so a scene built again (or a test's scene) starts from the neutral answers.
#include "bonuses/special/SpecialBallsLinkAnswer.h"
#include "core/ports/BonusBubbles.h"
#include "core/ports/FieldBonuses.h"
#include "core/ports/LevelInPlay.h"
#include "core/ports/LevelScore.h"
#include "core/ports/PlayFieldAnalytics.h"
#include "core/ports/SecondChancePanel.h"
#include "core/ports/ShooterLink.h"
#include "core/ports/SkipSignal.h"
#include "levels/ColorGateBinder.h"
#include "platform/events/Port.h"
#include "platform/scene/Component.h"
#include "presentation/FadeColorFaders.h"
#include "rewards/ports/PermanentBonusStock.h"
#include "rewards/ports/LivesStorage.h"
#include "scoring/FieldChestsAnswer.h"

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

  // The stored-lives screen keeps the lives the reward chests hand out.
  class LivesAnswer : public LivesStorage {
   public:
    void AddLifeForStorage(int count, std::string_view source) override;
  };

  // The score manager of the scene, when it stands.
  class ScoreAnswer : public LevelScore {
   public:
    int LevelScores() const override;
    void SetStarsScoresMultiplier(float multiplier) override;
  };

  // The level manager, when it stands, for the player's chosen mode.
  class LevelAnswer : public LevelInPlay {
   public:
    GameMode CurrentGameMode() const override;
  };

  // The skip button of the screens.
  class SkipAnswer : public SkipSignal {
   public:
    platform::Subscription OnSkip(PortCallback listener) override;
  };

  // The bonus manager of the scene, when it stands.
  class BonusesAnswer : public FieldBonuses {
   public:
    int UsedBonuses() const override;
    void SpawnBonusOnPos(platform::Vec3 position) override;
  };

  // The bonus effects' colour gates.
  class GatesAnswer : public ColorGateBinder {
   public:
    void BindColorGate(platform::GameObject* object, platform::TrackSpline* track) override;
  };

  // The bonus manager takes the reward chests' bonuses into its lasting stock, so that they
  // are counted, reported and saved with it (its save writes its own stock over the record's).
  class BonusStockAnswer : public PermanentBonusStock {
   public:
    void AddItemToPermanentInventoryInventory(const std::map<BonusType, int>& items) override;
  };

  // The HUD's bonus bubbles, which fly off to be paid out when a level is won.
  class BubblesAnswer : public BonusBubbles {
   public:
    bool NeedDelayForBonusBubbleAnimation() const override;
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
  LevelAnswer level;
  FieldChestsAnswer chests;
  FadeColorFaders faders;
  BonusesAnswer bonuses;
  GatesAnswer gates;
  AnalyticsAnswer analytics;
  BonusStockAnswer bonusStock;
  BubblesAnswer bubbles;
  LivesAnswer storedLives;
  SpecialBallsLinkAnswer specialBalls;
  platform::Port<ShooterLink>::Registration gunRegistration;
  platform::Port<SecondChancePanel>::Registration screensRegistration;
  platform::Port<LevelScore>::Registration scoreRegistration;
  platform::Port<SkipSignal>::Registration skipRegistration;
  platform::Port<LevelInPlay>::Registration levelRegistration;
  platform::Port<FieldChests>::Registration chestsRegistration;
  platform::Port<EffectFaders>::Registration fadersRegistration;
  platform::Port<FieldBonuses>::Registration bonusesRegistration;
  platform::Port<ColorGateBinder>::Registration gatesRegistration;
  platform::Port<PlayFieldAnalytics>::Registration analyticsRegistration;
  platform::Port<PermanentBonusStock>::Registration bonusStockRegistration;
  platform::Port<BonusBubbles>::Registration bubblesRegistration;
  platform::Port<LivesStorage>::Registration storedLivesRegistration;
  platform::Port<SpecialBallLink>::Registration specialBallsRegistration;
};

}  // namespace quorb
