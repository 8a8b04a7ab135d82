#pragma once
// Local notifications scheduled for a moment on the local wall clock, in channels, under fixed
// ids. This desktop back-end keeps what is scheduled in a record in the data folder
// ("notifications.json"), readable by the player, and shows a notification through the
// desktop's notification service when its moment comes while the game runs (DeliverDue). A
// notification whose moment passed while the game was closed counts as delivered, unshown.
// Frame thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/DesktopNotifier.h"
#include "platform/services/RecordFile.h"
#include "platform/storage/TimeSpan.h"

namespace quorb::platform {

class LocalNotifications {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";
  static constexpr std::size_t MAX_TEXT_LENGTH = 512;  // bytes of a title, text, name or id
  static constexpr std::size_t MAX_CHANNELS = 16;
  static constexpr std::size_t MAX_SCHEDULED = 64;

  // What the service knows of an id.
  enum class Status : int { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;           // 4 = high
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    int lockScreenVisibility = 1;  // 0 = private
    bool operator==(const Channel&) const = default;
  };
  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    TimeSpan fireTime;  // a moment of the local wall clock
    bool operator==(const Notification&) const = default;
  };
  struct Entry {
    int id = 0;
    std::string channel;
    Notification notification;
    bool shown = false;
  };

  // Loads the record at `path`; `notifier` (which must outlive this) shows what comes due.
  explicit LocalNotifications(std::string path, DesktopNotifier& notifier = DesktopNotifier::Default());
  ~LocalNotifications();
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  // The live service; nullptr while there is none.
  static LocalNotifications* Current();

  // Adds the channel, or replaces the one with its id.
  void RegisterChannel(const Channel& channel);
  // Unavailable when the record cannot be kept; Delivered once the moment is past.
  Status CheckScheduledNotificationStatus(int id, TimeSpan now) const;
  // Schedules `notification` under `id` in `channel` (a channel not registered refuses it).
  bool SendNotificationWithExplicitID(const Notification& notification, const std::string& channel, int id);
  // Changes a scheduled one; false when `id` is not scheduled.
  bool UpdateScheduledNotification(int id, const Notification& notification, const std::string& channel);
  void CancelNotification(int id);
  // Shows, through the desktop, every notification whose moment has come and that was not
  // shown yet. Cheap when nothing is due.
  void DeliverDue(TimeSpan now);

  const std::vector<Channel>& channels() const { return channelList; }
  const std::vector<Entry>& scheduled() const { return entries; }
  const std::string& Path() const { return file.Path(); }

  // The record of the file, or nothing (with the reason in `error`) when any part of it is
  // wrong.
  struct Record {
    std::vector<Channel> channels;
    std::vector<Entry> scheduled;
  };
  static std::optional<Record> FromJson(const nlohmann::json& json, std::string* error);
  static nlohmann::json ToJson(const Record& record);

 private:
  Entry* Find(int id);
  const Channel* FindChannel(const std::string& id) const;
  bool Keep(const Notification& notification, const std::string& channel) const;
  void Save(AtomicFile::Durability durability = AtomicFile::Durability::Synced);

  RecordFile file;
  DesktopNotifier* notifier;
  std::vector<Channel> channelList;
  std::vector<Entry> entries;
  TimeSpan nextDue{INT64_MAX};  // the earliest moment not yet shown
  LocalNotifications* previous = nullptr;
};

}  // namespace quorb::platform
