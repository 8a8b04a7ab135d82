#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorb {

// The play field reports level start, exit and end to analytics. Neutral: reports go nowhere.
class PlayFieldAnalytics {
 public:
  // Entries of an analytics event, in order ("level" = "3", …).
  using AnalyticsContents = std::vector<std::pair<std::string, std::string>>;

  virtual ~PlayFieldAnalytics() = default;
  virtual void CustomEvent(std::string_view /*eventName*/, const AnalyticsContents& /*contents*/) {}
};

}  // namespace quorb
