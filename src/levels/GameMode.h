#pragma once
#include <array>
#include <cstdint>

namespace quorb {

// Each mode has its own level sequence and its own current level.
enum class GameMode : std::int32_t { NewOrder = 0, Classic = 10 };

// Every defined mode, in value order.
inline constexpr std::array<GameMode, 2> GAME_MODES{GameMode::NewOrder, GameMode::Classic};

}  // namespace quorb
