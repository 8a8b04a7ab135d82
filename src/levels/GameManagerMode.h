#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorb {

// How the colours of a level's chains follow each other; GameManager::Mode names it in the
// play field, the level record stores it.
enum class GameManagerMode : std::int32_t { Random = 0, Sequence = 1, Pattern = 2 };

std::string_view GameManagerModeName(GameManagerMode mode);
std::optional<GameManagerMode> ParseGameManagerMode(std::string_view name);

}  // namespace quorb
