#pragma once
// Schedules two local notifications whenever the game goes to the background — one for the
// moment all lives are back, one reminder to play a day later — and withdraws both when it
// comes back. Two lives notifications are at least six hours apart: after one is considered,
// "notificationsCooldown" holds off the next for three hours past a three-hour wait.
//
// Moments come from the lives' clock, so notification times follow the lives timer exactly.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/TimeSpan.h"

namespace quorb {

class NotificationsManager : public platform::Component {
 public:
  static constexpr const char* SMALL_ICON_ID_LIFES = "icon_lifes";
  static constexpr const char* SMALL_ICON_ID_INFORMATIONAL = "icon_informational";
  static constexpr const char* LARGE_ICON_ID = "icon_large";

  static constexpr int LIFES_RESTORED_NOTIFICATION_ID = 10000;
  static constexpr const char* LIFES_RESTORED_CHANNEL_ID = "lifes_notification_id";
  static constexpr const char* LIFES_RESTORED_CHANNEL_NAME = "lifes_notification_name";
  static constexpr const char* LIFES_RESTORED_CHANNEL_DESC = "lifes_notification_desc";
  static constexpr const char* LIFES_RESTORED = "lifes_restored";
  static constexpr const char* LIFES_FULL_RESTORED = "your_lifes_fully_restored";

  static constexpr int INFORMATION_LETS_PLAY_NOTIFICATION_ID = 20000;
  static constexpr const char* INFORMATION_CHANNEL_ID = "information_notification_id";
  static constexpr const char* INFORMATION_CHANNEL_NAME = "information_notification_channel_name";
  static constexpr const char* INFORMATION_CHANNEL_DESC = "information_notification_channel_desc";
  static constexpr const char* INFORMATION_LETS_PLAY = "notification_lets_play";
  static constexpr const char* INFORMATION_TIME_TO_PLAY_QUORB = "notification_time_to_play";

  // Encrypted settings store: the moment before which no lives notification is considered.
  static constexpr const char* COOLDOWN_KEY = "notificationsCooldown";
  static constexpr platform::TimeSpan NOTIFICATIONS_COOLDOWN{3 * platform::TimeSpan::TICKS_PER_HOUR};
  static constexpr platform::TimeSpan REMINDER_DELAY{24 * platform::TimeSpan::TICKS_PER_HOUR};
  static constexpr int MINUTES_PER_LIFE = 30;
  static constexpr int NOTIFY_BELOW_LIVES = 5;  // lives count that needs no notification
  // How often the desktop back-end is asked to show what has come due (real seconds).
  static constexpr float DELIVERY_CHECK_INTERVAL = 1.0f;

  // Registers both channels.
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void Update() override;

  // The lives step and the reminder step, as a loss or a gain of focus runs them.
  void ScheduleLifesNotification(bool hasFocus);
  void ScheduleInformationNotification(bool hasFocus);

  // The minutes until all lives are back: the running countdown plus 30 for every further
  // missing life.
  static double MinutesUntilLivesAreFull(std::int32_t lives, platform::TimeSpan currentCooldown);

 private:
  static platform::TimeSpan Now();
  float nextDeliveryCheck = 0;
};

}  // namespace quorb
