#pragma once
#include <string>

#include "platform/math/Color.h"

namespace quorb {

// One requirement a chest can draw: what is counted and how many, and how the chest shows it.
struct RequiriementElement {
  // The id of chained removals.
  static constexpr const char* COMBO_ID = "Combo";

  // A ball colour's name ("Red" … "Magenta") or COMBO_ID.
  std::string Id;
  int Count = 0;  // before the chest's rarity scales it
  std::string Icon;  // picture under assets/; empty: a plain square
  platform::Color IconColor = platform::Color::White();
  std::string SlamWave;  // template of the effect at the chest when a soul arrives; empty: none
};

}  // namespace quorb
