/*
 * Keeps channels and scheduled notifications in memory and writes the whole record out after a
 * change. The constructor fills both lists from the file through FromJson, all or nothing, and
 * ToJson builds the same shape back. DeliverDue, called with the current moment, hands due entries
 * to the notifier. nextDue is a lower bound of the moments not yet shown: it may be too early but
 * never too late, so DeliverDue can return at once before it.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <ctime>

#include "platform/log/Log.h"

namespace quorb::platform {
namespace {

LocalNotifications* current = nullptr;

// Moments count 100 ns ticks from 1 January of year 1; this many of them lie before 1970.
constexpr std::int64_t kUnixEpochMoment = 621'355'968'000'000'000;

// "2024-03-01 15:30", for the player who reads the record.
std::string ReadableMoment(TimeSpan moment) {
  // Moments already hold local wall-clock time, so gmtime_r splits them without applying a time
  // zone. A moment 864'000'000'000 ticks after the epoch constant is 86400 seconds and reads
  // "1970-01-02 00:00".
  const std::time_t seconds =
      static_cast<std::time_t>((moment.ticks - kUnixEpochMoment) / TimeSpan::TICKS_PER_SECOND);
  std::tm fields{};
  if (!gmtime_r(&seconds, &fields)) return "";
  char text[sizeof "-2147483648-01-01 00:00"];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &fields);
  return text;
}

// Reads the fields of one record entry; the first wrong one ends the read with its name.
class Fields {
 public:
  Fields(const nlohmann::json& object, std::string where, std::string* error)
      : object(object), where(std::move(where)), error(error) {
    if (!object.is_object()) Fail("", "must be an object");
  }
  bool ok() const { return good; }
  void Text(const char* key, std::string* out) {
    const auto it = Find(key);
    // After a failure Find may have returned end(), so good must be tested before the iterator is
    // read.
    if (!good) return;
    if (!it->is_string() || it->get_ref<const std::string&>().size() > LocalNotifications::MAX_TEXT_LENGTH)
      return Fail(key, "must be a text of at most " + std::to_string(LocalNotifications::MAX_TEXT_LENGTH) + " bytes");
    *out = it->get<std::string>();
  }
  void Int(const char* key, std::int64_t* out, std::int64_t min, std::int64_t max) {
    const auto it = Find(key);
    if (!good) return;
    if (!it->is_number_integer()) return Fail(key, "must be a whole number");
    // A number above INT64_MAX would wrap when read as signed: 18446744073709551615 would become
    // -1 and pass as a lockScreenVisibility. It is caught while still unsigned.
    const bool tooLarge = it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
    const std::int64_t v = tooLarge ? 0 : it->get<std::int64_t>();
    if (tooLarge || v < min || v > max) return Fail(key, "is out of range");
    *out = v;
  }
  void Bool(const char* key, bool* out) {
    const auto it = Find(key);
    if (!good) return;
    if (!it->is_boolean()) return Fail(key, "must be true or false");
    *out = it->get<bool>();
  }

 private:
  nlohmann::json::const_iterator Find(const char* key) {
    if (!good) return object.end();
    const auto it = object.find(key);
    if (it == object.end()) Fail(key, "is missing");
    return it;
  }
  void Fail(std::string_view key, const std::string& reason) {
    // The first reason wins, as in "channels[2].importance is out of range"; later reads of the
    // same entry cannot replace it.
    if (!good) return;
    good = false;
    if (error) *error = where + (key.empty() ? "" : "." + std::string(key)) + " " + reason;
  }
  const nlohmann::json& object;
  std::string where;
  std::string* error;
  bool good = true;
};

}  // namespace

LocalNotifications::LocalNotifications(std::string path, DesktopNotifier& notifier)
    : file(std::move(path), "LocalNotifications"), notifier(&notifier), previous(current) {
  current = this;
  if (const auto json = file.Load()) {
    std::string error;
    if (auto record = FromJson(*json, &error)) {
      channelList = std::move(record->channels);
      entries = std::move(record->scheduled);
    } else {
      // From here the old file is either moved aside or left in place with saving turned off; both
      // lists stay empty.
      file.Refuse(error);
    }
  }
  for (const Entry& e : entries)
    if (!e.shown) nextDue = std::min(nextDue, e.notification.fireTime);
}

LocalNotifications::~LocalNotifications() {
  // Instances nest: the newest is current, and its end brings back the one before. They must
  // therefore be destroyed in the reverse order of their construction.
  if (current == this) current = previous;
}

LocalNotifications* LocalNotifications::Current() { return current; }

void LocalNotifications::RegisterChannel(const Channel& channel) {
  const auto it = std::find_if(channelList.begin(), channelList.end(), [&](const Channel& c) { return c.id == channel.id; });
  if (it != channelList.end()) {
    if (*it == channel) return;
    *it = channel;
  } else {
    if (channelList.size() >= MAX_CHANNELS) {
      Log::Warning("[LocalNotifications] channel " + channel.id + " refused: too many channels");
      return;
    }
    channelList.push_back(channel);
  }
  // Every start registers its channels again, so a channel lost with an unsynced write comes
  // back with the next one: only the schedule waits for the disk.
  Save(AtomicFile::Durability::Unsynced);
}

LocalNotifications::Status LocalNotifications::CheckScheduledNotificationStatus(int id, TimeSpan now) const {
  if (!file.usable()) return Status::Unavailable;
  const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries.end()) return Status::Unknown;
  // The clock counts as well as the flag: an entry for moment 100 is Delivered at now 100, even if
  // DeliverDue has not run yet.
  return it->shown || it->notification.fireTime <= now ? Status::Delivered : Status::Scheduled;
}

bool LocalNotifications::SendNotificationWithExplicitID(const Notification& notification, const std::string& channel,
                                                        int id) {
  if (!Keep(notification, channel)) return false;
  // Replacing a known id clears shown, so the entry can be shown again, and it works with a full
  // list, as the limit applies to new ids only. Entries already shown stay in the list and count
  // towards the limit until cancelled.
  if (Entry* e = Find(id)) {
    *e = Entry{id, channel, notification, false};
  } else {
    if (entries.size() >= MAX_SCHEDULED) {
      Log::Warning("[LocalNotifications] notification " + std::to_string(id) + " refused: too many scheduled");
      return false;
    }
    entries.push_back(Entry{id, channel, notification, false});
  }
  // If the replaced entry held the earliest moment, nextDue stays too early; DeliverDue corrects
  // it when that moment comes.
  nextDue = std::min(nextDue, notification.fireTime);
  Save();
  return true;
}

bool LocalNotifications::UpdateScheduledNotification(int id, const Notification& notification,
                                                     const std::string& channel) {
  if (!Find(id)) return false;
  // The new values may still be refused, and then the old entry stays as it was.
  return SendNotificationWithExplicitID(notification, channel, id);
}

void LocalNotifications::CancelNotification(int id) {
  const auto it = std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries.end()) return;
  // nextDue is left alone: if this entry was the earliest, the next scan finds nothing due and
  // moves it on.
  entries.erase(it, entries.end());
  Save();
}

// Rebuilds nextDue in the same pass that shows what is due. With unshown moments 100 and 200 and
// now at 150, the first is shown and nextDue becomes 200, so a call at 180 returns at the first
// test.
void LocalNotifications::DeliverDue(TimeSpan now) {
  if (now < nextDue) return;
  nextDue = TimeSpan{INT64_MAX};
  bool changed = false;
  for (Entry& e : entries) {
    if (e.shown) continue;
    if (e.notification.fireTime > now) {
      nextDue = std::min(nextDue, e.notification.fireTime);
      continue;
    }
    // Show's outcome plays no part, so an entry is handed over once and not tried again. One save
    // after the loop covers all entries marked in it.
    e.shown = true;
    changed = true;
    notifier->Show(e.notification.title, e.notification.text);
  }
  if (changed) Save();
}

LocalNotifications::Entry* LocalNotifications::Find(int id) {
  const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  return it == entries.end() ? nullptr : &*it;
}

const LocalNotifications::Channel* LocalNotifications::FindChannel(const std::string& id) const {
  const auto it = std::find_if(channelList.begin(), channelList.end(), [&](const Channel& c) { return c.id == id; });
  return it == channelList.end() ? nullptr : &*it;
}

bool LocalNotifications::Keep(const Notification& notification, const std::string& channel) const {
  if (!FindChannel(channel)) {
    Log::Warning("[LocalNotifications] notification refused: no channel " + channel);
    return false;
  }
  // The same limit as in FromJson, which would refuse the whole record at the next start for one
  // longer text.
  const auto tooLong = [](const std::string& s) { return s.size() > MAX_TEXT_LENGTH; };
  if (tooLong(notification.title) || tooLong(notification.text) || tooLong(notification.smallIcon) ||
      tooLong(notification.largeIcon)) {
    Log::Warning("[LocalNotifications] notification refused: a text longer than " + std::to_string(MAX_TEXT_LENGTH) +
                 " bytes");
    return false;
  }
  return true;
}

void LocalNotifications::Save(AtomicFile::Durability durability) {
  file.Save(ToJson(Record{channelList, entries}), durability);
}

nlohmann::json LocalNotifications::ToJson(const Record& record) {
  // Starts as an array, so that with no channels the file holds [] and not null, which FromJson
  // would refuse.
  nlohmann::json channels = nlohmann::json::array();
  for (const Channel& c : record.channels)
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", c.importance},
                        {"group", c.group},
                        {"canBypassDnd", c.canBypassDnd},
                        {"canShowBadge", c.canShowBadge},
                        {"enableLights", c.enableLights},
                        {"enableVibration", c.enableVibration},
                        {"lockScreenVisibility", c.lockScreenVisibility}});
  nlohmann::json scheduled = nlohmann::json::array();
  for (const Entry& e : record.scheduled)
    scheduled.push_back({{"id", e.id},
                         {"channel", e.channel},
                         {"title", e.notification.title},
                         {"text", e.notification.text},
                         {"smallIcon", e.notification.smallIcon},
                         {"largeIcon", e.notification.largeIcon},
                         {"fireTime", e.notification.fireTime.ticks},
                         {"fireTimeLocal", ReadableMoment(e.notification.fireTime)},
                         {"shown", e.shown}});
  // Each inner list is a pair that begins with a string, so nlohmann::json builds an object here
  // and not an array.
  return {{"channels", std::move(channels)}, {"scheduled", std::move(scheduled)}};
}

// Returns at the first wrong entry, so a half-read record never reaches the caller. Unknown keys
// are ignored but a missing one is refused: a new field read here in the same way would make every
// file saved without it invalid.
std::optional<LocalNotifications::Record> LocalNotifications::FromJson(const nlohmann::json& json, std::string* error) {
  const auto fail = [error](const std::string& reason) {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (!json.is_object()) return fail("the record must be an object");
  const auto channels = json.find("channels");
  const auto scheduled = json.find("scheduled");
  if (channels == json.end() || !channels->is_array() || channels->size() > MAX_CHANNELS)
    return fail("channels must be a list of at most " + std::to_string(MAX_CHANNELS));
  if (scheduled == json.end() || !scheduled->is_array() || scheduled->size() > MAX_SCHEDULED)
    return fail("scheduled must be a list of at most " + std::to_string(MAX_SCHEDULED));
  Record record;
  for (std::size_t i = 0; i < channels->size(); ++i) {
    Fields in((*channels)[i], "channels[" + std::to_string(i) + "]", error);
    Channel c;
    std::int64_t importance = 0, visibility = 0;
    in.Text("id", &c.id);
    in.Text("name", &c.name);
    in.Text("description", &c.description);
    in.Int("importance", &importance, 0, 5);
    in.Text("group", &c.group);
    in.Bool("canBypassDnd", &c.canBypassDnd);
    in.Bool("canShowBadge", &c.canShowBadge);
    in.Bool("enableLights", &c.enableLights);
    in.Bool("enableVibration", &c.enableVibration);
    in.Int("lockScreenVisibility", &visibility, -1, 1);
    // After a wrong field the further reads do nothing, so one test after the last of them is
    // enough.
    if (!in.ok()) return std::nullopt;
    c.importance = static_cast<int>(importance);
    c.lockScreenVisibility = static_cast<int>(visibility);
    record.channels.push_back(std::move(c));
  }
  for (std::size_t i = 0; i < scheduled->size(); ++i) {
    Fields in((*scheduled)[i], "scheduled[" + std::to_string(i) + "]", error);
    Entry e;
    std::int64_t id = 0, fireTime = 0;
    std::string readable;
    in.Int("id", &id, INT32_MIN, INT32_MAX);
    in.Text("channel", &e.channel);
    in.Text("title", &e.notification.title);
    in.Text("text", &e.notification.text);
    in.Text("smallIcon", &e.notification.smallIcon);
    in.Text("largeIcon", &e.notification.largeIcon);
    in.Int("fireTime", &fireTime, 0, INT64_MAX);
    // Must be present, but its value is dropped: fireTime alone decides, and the next save writes
    // this text anew from it.
    in.Text("fireTimeLocal", &readable);
    in.Bool("shown", &e.shown);
    if (!in.ok()) return std::nullopt;
    e.id = static_cast<int>(id);
    e.notification.fireTime = TimeSpan{fireTime};
    record.scheduled.push_back(std::move(e));
  }
  return record;
}

}  // namespace quorb::platform
