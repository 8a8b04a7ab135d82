#pragma once
// Forwards the game's analytics events to the analytics service as progression, design and
// resource events, and gives the service the player's chosen game mode as its first custom
// dimension: it answers the level manager's GameModeDimension for as long as it lives. One lives
// for the run, from the earliest start-up stage (after the saved record is loaded).
//
// The service reads entries by position ("first value", "second value"), and the numbers it
// takes are 32-bit integers parsed from the values. A value that is no such number is a fault
// of the sender: that one call is dropped with an error line, the rest of the event still goes.
#include <optional>
#include <string_view>

#include "levels/GameMode.h"
#include "platform/events/Port.h"
#include "platform/events/Subscription.h"
#include "platform/services/AnalyticsService.h"
#include "progress/ports/GameModeDimension.h"
#include "services/CustomAnalytics.h"

namespace quorb {

class AnalyticsServiceBridge : public GameModeDimension {
 public:
  // The live bridge; nullptr while there is none.
  static inline AnalyticsServiceBridge* Instance = nullptr;

  // Starts listening to CustomAnalytics and answering for the game mode; the dimension starts as
  // the level manager's mode (without one, the saved record's). `service` must outlive the
  // bridge.
  explicit AnalyticsServiceBridge(platform::AnalyticsService& service);
  ~AnalyticsServiceBridge() override;
  AnalyticsServiceBridge(const AnalyticsServiceBridge&) = delete;
  AnalyticsServiceBridge& operator=(const AnalyticsServiceBridge&) = delete;

  // Maps one event (names outside the table map to nothing).
  void OnCustomEvent(std::string_view eventName, const AnalyticsContents& contents);
  // The first custom dimension: the mode's name.
  void SetGameMode(GameMode mode) override;

  platform::AnalyticsService& service() const { return *analytics; }

 private:
  using Status = platform::AnalyticsService::ProgressionStatus;
  using Flow = platform::AnalyticsService::ResourceFlow;

  void Progression(Status status, std::string_view eventName, const AnalyticsContents& contents, bool withScore);
  // One design event per entry in [first, last] (1-based positions), id = key, value = value.
  void DesignEntries(std::string_view eventName, const AnalyticsContents& contents, std::size_t first,
                     std::size_t last);
  void Resource(Flow flow, std::string_view eventName, const AnalyticsContents& contents, std::string_view itemType,
                std::string_view idSuffix);
  // The value at 1-based `position` as a 32-bit integer; nothing (and an error line) when the
  // entry is missing or no such number.
  std::optional<std::int32_t> Number(std::string_view eventName, const AnalyticsContents& contents,
                                     std::size_t position) const;
  bool Has(std::string_view eventName, const AnalyticsContents& contents, std::size_t count) const;

  platform::AnalyticsService* analytics;
  platform::Subscription customEvents;
  platform::Port<GameModeDimension>::Registration modeAnswer;
};

}  // namespace quorb
