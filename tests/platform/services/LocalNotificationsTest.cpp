// The desktop notification service's record: what is scheduled survives a restart, a damaged
// record is moved aside rather than trusted, and statuses follow the clock.
#include "platform/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

using platform::LocalNotifications;
using platform::TimeSpan;
using Status = LocalNotifications::Status;

// The service takes the time as an argument, so the tests pass fixed moments and never wait for a
// real clock.
constexpr TimeSpan kNow{638'448'912'000'000'000};  // 2024-03-01 12:00

class SilentNotifier : public platform::DesktopNotifier {
 public:
  // Counts the call and reports success, since the count is above zero after the increment;
  // nothing reaches a desktop.
  bool Show(std::string_view, std::string_view) override { return ++shown > 0; }
  int shown = 0;
};

// Sets just the id and the name; the channel's other fields keep their defaults.
LocalNotifications::Channel Channel(const char* id) {
  LocalNotifications::Channel c;
  c.id = id;
  c.name = "Lives";
  return c;
}

// Two calls with the same arguments build equal notifications, which lets the restart test compare
// the whole value instead of field by field.
LocalNotifications::Notification At(TimeSpan when, const char* title = "Lives restored!") {
  LocalNotifications::Notification n;
  n.title = title;
  n.text = "All your lives are back.";
  n.fireTime = when;
  return n;
}

TEST(LocalNotificationsTest, WhatIsScheduledIsKeptAcrossAStartAndReadable) {
  TempFolder folder;
  SilentNotifier notifier;
  const std::string path = folder.File(LocalNotifications::FILE_NAME);
  {
    // The inner block destroys this service before the next one is built on the same path, so what
    // the second one holds can only have come from the file.
    LocalNotifications service(path, notifier);
    service.RegisterChannel(Channel("lifes"));
    ASSERT_TRUE(service.SendNotificationWithExplicitID(At(kNow + TimeSpan::FromHours(2)), "lifes", 10000));
  }
  LocalNotifications again(path, notifier);
  ASSERT_EQ(again.scheduled().size(), 1u);
  EXPECT_EQ(again.scheduled()[0].notification, At(kNow + TimeSpan::FromHours(2)));
  EXPECT_EQ(again.CheckScheduledNotificationStatus(10000, kNow), Status::Scheduled);
  const auto record = nlohmann::json::parse(std::ifstream(path));
  // Noon plus two hours gives 14:00 with no time zone shift, so the expected text is the same on
  // every machine.
  EXPECT_EQ(record["scheduled"][0]["fireTimeLocal"], "2024-03-01 14:00") << "the moment as the player reads it";
}

TEST(LocalNotificationsTest, StatusesFollowTheClockAndCancels) {
  TempFolder folder;
  SilentNotifier notifier;
  LocalNotifications service(folder.File(LocalNotifications::FILE_NAME), notifier);
  service.RegisterChannel(Channel("lifes"));
  EXPECT_EQ(service.CheckScheduledNotificationStatus(10000, kNow), Status::Unknown);
  EXPECT_FALSE(service.UpdateScheduledNotification(10000, At(kNow), "lifes")) << "nothing to change yet";
  ASSERT_TRUE(service.SendNotificationWithExplicitID(At(kNow + TimeSpan::FromMinutes(1)), "lifes", 10000));
  EXPECT_EQ(service.CheckScheduledNotificationStatus(10000, kNow), Status::Scheduled);
  // The fire time itself already counts as delivered. The status follows from the time passed in:
  // nothing here has run the service between the two checks.
  EXPECT_EQ(service.CheckScheduledNotificationStatus(10000, kNow + TimeSpan::FromMinutes(1)), Status::Delivered);
  service.CancelNotification(10000);
  // The time asked about lies before the fire time, so a notification that was still held would
  // read as Scheduled; a cancelled one is forgotten.
  EXPECT_EQ(service.CheckScheduledNotificationStatus(10000, kNow), Status::Unknown);
  EXPECT_FALSE(service.SendNotificationWithExplicitID(At(kNow), "no_such_channel", 1)) << "a channel comes first";
}

TEST(LocalNotificationsTest, ADamagedRecordIsMovedAsideAndTheServiceStartsEmpty) {
  struct Case {
    const char* name;
    const char* content;
  };
  // From the second case on, the text parses as JSON, so it must be refused for its shape or its
  // ranges. The id 4294967296 is 2^32, which would become 0 if cut to 32 bits.
  const Case cases[] = {
      {"not JSON", "{\"channels\": ["},
      {"no lists", "{}"},
      {"a fire time that is text", R"({"channels": [], "scheduled": [{"id": 1, "channel": "c", "title": "t",
         "text": "x", "smallIcon": "", "largeIcon": "", "fireTime": "soon", "fireTimeLocal": "", "shown": false}]})"},
      {"an id beyond 32 bits", R"({"channels": [], "scheduled": [{"id": 4294967296, "channel": "c", "title": "t",
         "text": "x", "smallIcon": "", "largeIcon": "", "fireTime": 1, "fireTimeLocal": "", "shown": false}]})"},
      {"a negative fire time", R"({"channels": [], "scheduled": [{"id": 1, "channel": "c", "title": "t",
         "text": "x", "smallIcon": "", "largeIcon": "", "fireTime": -5, "fireTimeLocal": "", "shown": false}]})"},
      {"a channel without its flags", R"({"channels": [{"id": "c", "name": "n"}], "scheduled": []})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder and log for each case keep the counts below at one; files moved aside by
    // earlier cases would add up otherwise.
    TempFolder folder;
    SilentNotifier notifier;
    LogCapture log;
    // The record has to be in place before the service is built, because the constructor is what
    // reads it.
    folder.Write(LocalNotifications::FILE_NAME, c.content);
    LocalNotifications service(folder.File(LocalNotifications::FILE_NAME), notifier);
    EXPECT_TRUE(service.scheduled().empty());
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(folder.Entries(std::string(LocalNotifications::FILE_NAME) + ".corrupt-").size(), 1u)
        << "kept for a look, not overwritten";
    // The service starts without channels too, so one must be registered before a send can
    // succeed.
    service.RegisterChannel(Channel("lifes"));
    EXPECT_TRUE(service.SendNotificationWithExplicitID(At(kNow), "lifes", 7)) << "and it works on";
  }
}

TEST(LocalNotificationsTest, ALongTextIsRefusedNotStored) {
  TempFolder folder;
  SilentNotifier notifier;
  LocalNotifications service(folder.File(LocalNotifications::FILE_NAME), notifier);
  service.RegisterChannel(Channel("lifes"));
  // One character past the limit, and it goes in as the title: At() sets a short fixed text, so
  // the title alone causes the refusal.
  const std::string tooLong(LocalNotifications::MAX_TEXT_LENGTH + 1, 'x');
  EXPECT_FALSE(service.SendNotificationWithExplicitID(At(kNow, tooLong.c_str()), "lifes", 1));
  EXPECT_TRUE(service.scheduled().empty());
}

}  // namespace
}  // namespace quorb::testing
