/*
 * Schedules two local notifications when the app loses focus, one for lives being full again and
 * one inviting the player back, and cancels them when focus returns. Start registers the channels
 * they are sent on, and Update passes the current time to the service at intervals so that it
 * delivers what is due. Each use of the service looks it up afresh and is skipped when there is
 * none.
 */
#include "services/NotificationsManager.h"

#include "localization/Lc.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/time/Time.h"
#include "progress/LifesManager.h"
#include "progress/LocalWallClock.h"

namespace quorb {
namespace {

using platform::LocalNotifications;
using Status = LocalNotifications::Status;

constexpr int kHighImportance = 4;
constexpr int kPrivateOnLockScreen = 0;

// The channels differ only in id and texts. The name and description arrive as localization keys
// and are translated when the channel is built.
LocalNotifications::Channel QuietChannel(const char* id, const char* nameKey, const char* descriptionKey) {
  LocalNotifications::Channel channel;
  channel.id = id;
  channel.name = Lc::Tr(nameKey);
  channel.description = Lc::Tr(descriptionKey);
  channel.importance = kHighImportance;
  channel.canBypassDnd = false;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.lockScreenVisibility = kPrivateOnLockScreen;
  return channel;
}

// Sends to an id the service does not know, replaces a scheduled one, leaves anything else.
void SendOrReplace(LocalNotifications& service, Status status, const LocalNotifications::Notification& notification,
                   const char* channel, int id) {
  if (status == Status::Unknown)
    service.SendNotificationWithExplicitID(notification, channel, id);
  else if (status == Status::Scheduled)
    service.UpdateScheduledNotification(id, notification, channel);
}

}  // namespace

// Fire times, status checks and deliveries all take their time from here, so that a fire time is
// compared with the clock that set it. The local wall clock serves while there is no lives
// manager.
platform::TimeSpan NotificationsManager::Now() {
  return LifesManager::Instance ? LifesManager::Instance->Now() : LocalWallClock::Default().Now();
}

double NotificationsManager::MinutesUntilLivesAreFull(std::int32_t lives, platform::TimeSpan currentCooldown) {
  double minutes = currentCooldown.TotalMinutes();
  // The running cooldown covers the next life, and each further missing life adds a full
  // MINUTES_PER_LIFE. If the maximum were 5 and a life took 20 minutes, 2 lives with 7 minutes
  // left would give 7 + 20 * (5 - 1 - 2) = 47 minutes. With one life missing, the cooldown alone
  // is the answer.
  if (LifesManager::MAX_LIFES - lives >= 2) minutes += MINUTES_PER_LIFE * (LifesManager::MAX_LIFES - 1 - lives);
  return minutes;
}

void NotificationsManager::Start() {
  LocalNotifications* service = LocalNotifications::Current();
  if (!service) return;
  service->RegisterChannel(QuietChannel(LIFES_RESTORED_CHANNEL_ID, LIFES_RESTORED_CHANNEL_NAME, LIFES_RESTORED_CHANNEL_DESC));
  service->RegisterChannel(QuietChannel(INFORMATION_CHANNEL_ID, INFORMATION_CHANNEL_NAME, INFORMATION_CHANNEL_DESC));
}

void NotificationsManager::OnApplicationFocus(bool hasFocus) {
  ScheduleLifesNotification(hasFocus);
  ScheduleInformationNotification(hasFocus);
}

void NotificationsManager::Update() {
  // Unscaled time keeps the checks coming at the same real pace even when game time is slowed or
  // stopped.
  const float now = platform::Time::unscaledTime();
  if (now < nextDeliveryCheck) return;
  nextDeliveryCheck = now + DELIVERY_CHECK_INTERVAL;
  if (LocalNotifications* service = LocalNotifications::Current()) service->DeliverDue(Now());
}

void NotificationsManager::ScheduleLifesNotification(bool hasFocus) {
  LocalNotifications* service = LocalNotifications::Current();
  if (!service) return;
  const platform::TimeSpan now = Now();
  const Status status = service->CheckScheduledNotificationStatus(LIFES_RESTORED_NOTIFICATION_ID, now);
  if (hasFocus) {
    // This covers any status but Unknown, not just Scheduled, so a notification the service still
    // knows is cancelled whatever its stage.
    if (status != Status::Unknown) service->CancelNotification(LIFES_RESTORED_NOTIFICATION_ID);
    return;
  }
  const LifesManager* lifes = LifesManager::Instance;
  // Without a lives manager there is no count to predict from, so nothing is scheduled or stored.
  if (!lifes) return;
  auto& store = platform::EncryptedSettingsStore::Instance();
  const platform::TimeSpan last = store.GetTimeSpan(COOLDOWN_KEY);
  if (lifes->LifesCount() >= NOTIFY_BELOW_LIVES || now - last < NOTIFICATIONS_COOLDOWN) return;
  LocalNotifications::Notification notification;
  notification.title = Lc::Tr(LIFES_RESTORED);
  notification.text = Lc::Tr(LIFES_FULL_RESTORED);
  notification.smallIcon = SMALL_ICON_ID_LIFES;
  notification.largeIcon = LARGE_ICON_ID;
  // The moment is predicted from the lives and cooldown as they stand when focus is lost.
  notification.fireTime =
      now + platform::TimeSpan::FromMinutes(MinutesUntilLivesAreFull(lifes->LifesCount(), lifes->CurrCooldown()));
  SendOrReplace(*service, status, notification, LIFES_RESTORED_CHANNEL_ID, LIFES_RESTORED_NOTIFICATION_ID);
  store.SetTimeSpan(COOLDOWN_KEY, now + NOTIFICATIONS_COOLDOWN);
  // Saved at once, because an app that has lost focus may be ended by the system before another
  // save.
  store.Save();
}

void NotificationsManager::ScheduleInformationNotification(bool hasFocus) {
  LocalNotifications* service = LocalNotifications::Current();
  if (!service) return;
  const platform::TimeSpan now = Now();
  const Status status = service->CheckScheduledNotificationStatus(INFORMATION_LETS_PLAY_NOTIFICATION_ID, now);
  if (hasFocus) {
    if (status != Status::Unknown) service->CancelNotification(INFORMATION_LETS_PLAY_NOTIFICATION_ID);
    return;
  }
  LocalNotifications::Notification notification;
  notification.title = Lc::Tr(INFORMATION_LETS_PLAY);
  notification.text = Lc::Tr(INFORMATION_TIME_TO_PLAY_QUORB);
  notification.smallIcon = SMALL_ICON_ID_INFORMATIONAL;
  notification.largeIcon = LARGE_ICON_ID;
  // The delay counts from this loss of focus. A notification still scheduled is replaced under the
  // same id, so repeated losses move the reminder later instead of piling up more. Unlike the
  // lives notification, it depends on neither the life count nor a stored time.
  notification.fireTime = now + REMINDER_DELAY;
  SendOrReplace(*service, status, notification, INFORMATION_CHANNEL_ID, INFORMATION_LETS_PLAY_NOTIFICATION_ID);
}

}  // namespace quorb
