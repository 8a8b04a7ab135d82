#pragma once
#include <cstdint>

namespace quorb {

// Only Common balls match; a Final ball closes each track and cannot be shot.
enum class BallType : std::int32_t { Common = 0, Bonus = 1, Final = 2, Special = 3 };

}  // namespace quorb
