// The two notifications around a trip to the background: their moments from the lives timer,
// the six hours between two lives notifications, the reminder a day later every time, and both
// withdrawn on return.
#include "services/NotificationsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "localization/Lc.h"
#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/storage/SettingsStore.h"
#include "progress/EconomyTestSupport.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "support/Announcer.h"

namespace quorb::testing {
namespace {

using platform::LocalNotifications;
using platform::TimeSpan;
using Status = LocalNotifications::Status;

constexpr int kLives = NotificationsManager::LIFES_RESTORED_NOTIFICATION_ID;
constexpr int kReminder = NotificationsManager::INFORMATION_LETS_PLAY_NOTIFICATION_ID;

// Remembers what it was asked to show instead of showing it.
class RecordingNotifier : public platform::DesktopNotifier {
 public:
  bool Show(std::string_view title, std::string_view) override {
    shown.emplace_back(title);
    return true;
  }
  std::vector<std::string> shown;
};

// The notifier is declared before the service that is given it, and the engine after both, so the
// scene with the manager is destroyed while the service still exists. The clock, the folder and
// the lives come from EconomyTest.
class NotificationsManagerTest : public EconomyTest {
 protected:
  ScopedSecureStore store{folder};
  RecordingNotifier notifier;
  std::optional<LocalNotifications> service;
  platform::Engine engine;
  NotificationsManager* manager = nullptr;

  void SetUp() override {
    EconomyTest::SetUp();
    // The shipped string tables, in the language the test machine asks for.
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    platform::SettingsStore::Instance().Open(folder.File(platform::SettingsStore::FILE_NAME));
    LocalizationController::Initialize();
    StartRun();
    // The service has to exist before the manager's first frame, since that frame registers the
    // channels with it.
    service.emplace(folder.File(LocalNotifications::FILE_NAME), notifier);
    engine.CreateScene("Game");
    manager = platform::GameObject::Create("NotificationsManager")->AddComponent<NotificationsManager>();
    engine.Frame(1.0f / 60);  // its first frame registers the channels
  }

  // Each announced game over costs one life; the first loss from full lives starts the countdown.
  void LoseLives(int count) {
    for (int i = 0; i < count; ++i) Announcer::StateChanged(GameState::LevelEnding, GameState::GameOver);
  }
  void Background() { engine.ApplicationFocus(false); }
  void Foreground() { engine.ApplicationFocus(true); }
  // The pointer leads into the service's own list, so use it before the next call that may change
  // the schedule. Null means that nothing with this id is scheduled.
  const LocalNotifications::Entry* Scheduled(int id) const {
    for (const auto& e : service->scheduled())
      if (e.id == id) return &e;
    return nullptr;
  }
  std::optional<TimeSpan> FireTime(int id) const {
    const auto* e = Scheduled(id);
    return e ? std::optional(e->notification.fireTime) : std::nullopt;
  }
};

TEST_F(NotificationsManagerTest, TheChannelsAreRegisteredQuietAndInThePlayersLanguage) {
  ASSERT_EQ(service->channels().size(), 2u);
  const auto& lives = service->channels()[0];
  EXPECT_EQ(lives.id, "lifes_notification_id");
  // This comparison would also hold if both sides were the bare key, which is why the next check
  // is needed.
  EXPECT_EQ(lives.name, Lc::Tr("lifes_notification_name"));
  EXPECT_NE(lives.name, "lifes_notification_name") << "a text, not its key";
  EXPECT_EQ(lives.importance, 4);
  EXPECT_FALSE(lives.canShowBadge || lives.enableLights || lives.enableVibration || lives.canBypassDnd);
  EXPECT_EQ(lives.lockScreenVisibility, 0);
  EXPECT_EQ(service->channels()[1].id, "information_notification_id");
}

TEST_F(NotificationsManagerTest, WithFullLivesOnlyTheReminderIsScheduledForADayLater) {
  Background();
  EXPECT_FALSE(Scheduled(kLives));
  ASSERT_TRUE(Scheduled(kReminder));
  EXPECT_EQ(*FireTime(kReminder), clock.now + TimeSpan::FromHours(24));
  EXPECT_EQ(Scheduled(kReminder)->channel, "information_notification_id");
  EXPECT_EQ(Scheduled(kReminder)->notification.smallIcon, "icon_informational");
  EXPECT_EQ(Scheduled(kReminder)->notification.largeIcon, "icon_large");
}

TEST_F(NotificationsManagerTest, TheLivesNotificationComesWhenTheLivesTimerFillsThemAll) {
  struct Case {
    const char* name;
    int livesLost;
    double minutesSinceLoss;  // of the countdown of the first loss
    double minutesUntilFull;
  };
  // A life takes 30 minutes. With two missing and 10 minutes gone, 20 remain for the first and 30
  // for the second, 50 in all; with five missing and no time gone it is 30 + 4 * 30 = 150.
  const Case cases[] = {
      {"one missing: the countdown alone", 1, 10, 20},
      {"two missing: the countdown and one more life", 2, 10, 20 + 30},
      {"none left: the countdown and four more", 5, 0, 30 + 4 * 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Returning to the foreground withdraws what the previous case scheduled, so the lookup below
    // cannot find an old entry.
    Foreground();
    // The cases lie minutes apart on the clock, so without this the six-hour gap left by the
    // previous case would suppress the next lives notification.
    store->DeleteKey(NotificationsManager::COOLDOWN_KEY);
    // Adding the maximum refills the lives however many were missing; the expected minutes rely on
    // any surplus being dropped.
    lifes->AddLife(LifesManager::MAX_LIFES);
    LoseLives(c.livesLost);
    clock.Advance(Minutes(c.minutesSinceLoss));
    Announcer::Frame();  // the lives timer follows the clock
    Background();
    ASSERT_TRUE(Scheduled(kLives));
    EXPECT_EQ(*FireTime(kLives), clock.now + Minutes(c.minutesUntilFull));
    EXPECT_EQ(Scheduled(kLives)->channel, "lifes_notification_id");
    EXPECT_EQ(Scheduled(kLives)->notification.smallIcon, "icon_lifes");
    // The same figure is checked straight from the life count and the countdown, which separates
    // an error in the calculation from one in the scheduling.
    EXPECT_EQ(NotificationsManager::MinutesUntilLivesAreFull(lifes->LifesCount(), lifes->CurrCooldown()),
              c.minutesUntilFull);
  }
}

TEST_F(NotificationsManagerTest, TwoLivesNotificationsAreSixHoursApartAndTheReminderMovesEveryTime) {
  LoseLives(2);
  const TimeSpan first = clock.now;
  Background();
  ASSERT_TRUE(Scheduled(kLives));
  // The stored moment is three hours after the first notification was scheduled, yet the next is
  // allowed only at six, so the key is not itself the moment of release.
  EXPECT_EQ(store->GetTimeSpan(NotificationsManager::COOLDOWN_KEY), first + TimeSpan::FromHours(3));
  Foreground();
  EXPECT_FALSE(Scheduled(kLives)) << "withdrawn on return";
  EXPECT_FALSE(Scheduled(kReminder));

  // The clock jumps without an Announcer::Frame, so the lives timer does not catch up and lives
  // stay missing. Otherwise they would be full after an hour, and the absent notification would
  // prove nothing about the gap.
  clock.Advance(TimeSpan::FromHours(5) + Minutes(59));
  Background();
  EXPECT_FALSE(Scheduled(kLives)) << "not six hours after the first";
  EXPECT_EQ(*FireTime(kReminder), clock.now + TimeSpan::FromHours(24));
  EXPECT_EQ(store->GetTimeSpan(NotificationsManager::COOLDOWN_KEY), first + TimeSpan::FromHours(3))
      << "a skipped notification does not push the next one back";
  Foreground();

  // This brings the total to exactly six hours, so the limit itself already allows a new
  // notification.
  clock.Advance(Minutes(1));
  Background();
  EXPECT_TRUE(Scheduled(kLives)) << "six hours after the first";
}

TEST_F(NotificationsManagerTest, GoingAwayAgainBeforeComingBackReplacesTheScheduledReminder) {
  Background();
  clock.Advance(TimeSpan::FromHours(1));
  Background();
  // With full lives the reminder is the one entry. A count of 1 shows that the second trip
  // replaced it, and its time moves from 24 to 25 hours after the first trip.
  ASSERT_EQ(service->scheduled().size(), 1u);
  EXPECT_EQ(*FireTime(kReminder), clock.now + TimeSpan::FromHours(24));
}

TEST_F(NotificationsManagerTest, ADeliveredNotificationIsNotSentAgainButWithdrawnOnReturn) {
  Background();
  // The reminder was due after 24 hours, so it is an hour overdue and the status turns to
  // delivered without any DeliverDue call.
  clock.Advance(TimeSpan::FromHours(25));
  EXPECT_EQ(service->CheckScheduledNotificationStatus(kReminder, clock.now), Status::Delivered);
  // The due time is kept because the next trip must leave it alone, unlike a reminder that is
  // still waiting, which would be moved.
  const TimeSpan due = *FireTime(kReminder);
  Background();
  EXPECT_EQ(*FireTime(kReminder), due) << "status 2: nothing is sent";
  Foreground();
  EXPECT_EQ(service->CheckScheduledNotificationStatus(kReminder, clock.now), Status::Unknown);
}

TEST_F(NotificationsManagerTest, WhatComesDueWhileTheGameRunsIsShownOnceThroughTheDesktop) {
  LoseLives(1);
  Background();
  // One missing life is due after 30 minutes, so at 31 the lives notification is ready and the
  // reminder is not. The second delivery at the same moment must add nothing.
  clock.Advance(Minutes(31));
  service->DeliverDue(clock.now);
  service->DeliverDue(clock.now);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_EQ(notifier.shown[0], Lc::Tr("lifes_restored"));
  // Now 24 hours and 31 minutes have passed since the trip, which is past the reminder's 24 hours.
  clock.Advance(TimeSpan::FromHours(24));
  service->DeliverDue(clock.now);
  EXPECT_EQ(notifier.shown.size(), 2u) << "the reminder a day later";
}

}  // namespace
}  // namespace quorb::testing
