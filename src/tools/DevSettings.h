#pragma once
// The developer panel's two lasting switches, kept as a JSON object in the settings store under
// "DevSettings": {"fastBalls": false, "shortLevel": false}. Nothing else in the game reads them.
#include <string>
#include <string_view>

namespace quorb {

struct DevSettings {
  static constexpr const char* PREFS_KEY = "DevSettings";

  bool fastBalls = false;
  bool shortLevel = false;

  bool operator==(const DevSettings&) const = default;

  // An absent member reads as false; text that is no JSON object (or a member that is no
  // boolean) reads as both false.
  static DevSettings FromJson(std::string_view text);
  std::string ToJson() const;
};

}  // namespace quorb
