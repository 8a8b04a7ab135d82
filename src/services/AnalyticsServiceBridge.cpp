/*
 * Translates named game events into the analytics service's progression, design and resource
 * calls. OnCustomEvent picks the mapping by name, and its helpers read entries by 1-based position
 * through Number and Has, which log and refuse an entry that is missing or malformed. The
 * constructor subscribes to the events and sets the starting mode before it registers the bridge
 * to answer for later mode changes.
 */
#include "services/AnalyticsServiceBridge.h"

#include <charconv>
#include <string>

#include "levels/LevelConfig.h"
#include "platform/log/Log.h"
#include "progress/GameDataStorageManager.h"
#include "progress/LevelManager.h"

namespace quorb {
namespace {
constexpr const char* kTag = "[AnalyticsServiceBridge] ";
}  // namespace

AnalyticsServiceBridge::AnalyticsServiceBridge(platform::AnalyticsService& service) : analytics(&service) {
  Instance = this;
  customEvents = CustomAnalytics::onCustomEvent.Subscribe(this, &AnalyticsServiceBridge::OnCustomEvent);
  // The level manager told its mode at load before the bridge stood: take it from there.
  SetGameMode(LevelManager::Instance ? LevelManager::Instance->currentGameMode()
                                     : GameDataStorageManager::LoadedGameProgressData.currentGameMode);
  modeAnswer.Begin(*this);
}

AnalyticsServiceBridge::~AnalyticsServiceBridge() {
  // The check keeps an older bridge's destruction from clearing the pointer after a newer one has
  // taken over Instance.
  if (Instance == this) Instance = nullptr;
}

void AnalyticsServiceBridge::SetGameMode(GameMode mode) {
  analytics->SetCustomDimension01(LevelConfig::ModeName(mode));
}

void AnalyticsServiceBridge::OnCustomEvent(std::string_view eventName, const AnalyticsContents& contents) {
  if (eventName == "level_start") {
    Progression(Status::Start, eventName, contents, false);
  } else if (eventName == "level_exit") {
    Progression(Status::Fail, eventName, contents, true);
  } else if (eventName == "level_complete") {
    // Entry 7, the shot count, is the engine analytics' alone.
    Progression(Status::Complete, eventName, contents, true);
    // Positions 3 to 6 give four design events. For the entries built by LevelEndReportsStandIn
    // these are combo, stars, bonuses_used and level_time; level and score, at 1 and 2, went into
    // the progression call.
    DesignEntries(eventName, contents, 3, 6);
  } else if (eventName == "game_over") {
    Progression(Status::Fail, eventName, contents, true);
    DesignEntries(eventName, contents, 3, 6);
  } else if (eventName == "screen") {
    // Key and value are joined into the id, so an entry "screen" = "shop" would go out as
    // "screen_shop", without a number.
    if (Has(eventName, contents, 1)) analytics->DesignEvent(contents[0].first + "_" + contents[0].second);
  } else if (eventName == "switch_game_mode" || eventName == "rate") {
    if (const auto value = Number(eventName, contents, 1)) analytics->DesignEvent(contents[0].first, *value);
  } else if (eventName == "bonus_received_Level") {
    Resource(Flow::Source, eventName, contents, "Level", "_received");
  } else if (eventName == "bonus_received_permanent") {
    Resource(Flow::Source, eventName, contents, "Permanent", "_received");
  } else if (eventName == "bonus_used") {
    // Also for bonuses taken from the permanent stock: the service counts them as the level's.
    Resource(Flow::Sink, eventName, contents, "Level", "_activated");
  }
}

void AnalyticsServiceBridge::Progression(Status status, std::string_view eventName, const AnalyticsContents& contents,
                                         bool withScore) {
  if (!Has(eventName, contents, withScore ? 2 : 1)) return;
  std::optional<std::int32_t> score;
  // A score that does not parse drops only this progression call; the caller still goes on to the
  // design entries of the same event.
  if (withScore && !(score = Number(eventName, contents, 2))) return;
  analytics->ProgressionEvent(status, contents[0].second, score);
}

void AnalyticsServiceBridge::DesignEntries(std::string_view eventName, const AnalyticsContents& contents,
                                           std::size_t first, std::size_t last) {
  // A bad entry is skipped and the loop goes on, so it costs one design event. In a short list
  // each absent position logs its own line: with 4 entries, 5 and 6 are both reported.
  for (std::size_t position = first; position <= last; ++position) {
    if (const auto value = Number(eventName, contents, position))
      analytics->DesignEvent(contents[position - 1].first, *value);
  }
}

void AnalyticsServiceBridge::Resource(Flow flow, std::string_view eventName, const AnalyticsContents& contents,
                                      std::string_view itemType, std::string_view idSuffix) {
  // This also guards the access to contents[0] below, since Number succeeds at position 1 only if
  // that entry exists. An entry "bomb" = "2" in bonus_used would give currency "bomb", amount 2,
  // item type "Level" and id "bomb_activated".
  const auto amount = Number(eventName, contents, 1);
  if (!amount) return;
  const std::string& currency = contents[0].first;
  analytics->ResourceEvent(flow, currency, *amount, itemType, currency + std::string(idSuffix));
}

bool AnalyticsServiceBridge::Has(std::string_view eventName, const AnalyticsContents& contents,
                                 std::size_t count) const {
  if (contents.size() >= count) return true;
  platform::Log::Error(std::string(kTag) + "\"" + std::string(eventName) + "\" has " + std::to_string(contents.size()) +
                       " entries, needs " + std::to_string(count));
  return false;
}

std::optional<std::int32_t> AnalyticsServiceBridge::Number(std::string_view eventName,
                                                           const AnalyticsContents& contents,
                                                           std::size_t position) const {
  if (!Has(eventName, contents, position)) return std::nullopt;
  // Positions start at 1; a caller must not pass 0, which Has would accept and the subtraction
  // would wrap.
  const auto& [key, text] = contents[position - 1];
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: from_chars stops at the first character it cannot use, so
  // "12a" fails on ptr. " 12" and "+12" fail because it skips no spaces and takes no plus sign,
  // and "2147483648" is out of range.
  if (ec == std::errc() && ptr == end && !text.empty()) return value;
  platform::Log::Error(std::string(kTag) + "\"" + std::string(eventName) + "\": \"" + key + "\" = \"" + text +
                       "\" is not a 32-bit integer");
  return std::nullopt;
}

}  // namespace quorb
