/*
 * Keeps the best score per board in memory and saves the whole map whenever a report changes it.
 * Construction loads the record, taking it over only if every entry passes FromJson; otherwise the
 * boards start empty and the file is told why. Reports are refused until Authenticate has
 * succeeded, while Best answers from memory regardless of sign-in. Board ids pass the same test on
 * loading and on reporting.
 */
#include "platform/services/GamesService.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace quorb::platform {
namespace {
GamesService* current = nullptr;
}  // namespace

GamesService::GamesService(std::string path) : file(std::move(path), "GamesService"), previous(current) {
  current = this;
  if (const auto json = file.Load()) {
    std::string error;
    if (auto record = FromJson(*json, &error))
      boards = std::move(*record);
    else
      file.Refuse(error);
  }
}

GamesService::~GamesService() {
  if (current == this) current = previous;
}

GamesService* GamesService::Current() { return current; }

bool GamesService::Authenticate() {
  // Asks the file anew on each call, so a later failure also ends an earlier sign-in.
  authenticated = file.usable();
  if (!authenticated) Log::Warning("[GamesService] sign-in failed: the leaderboards cannot be kept");
  return authenticated;
}

bool GamesService::ReportScore(std::int64_t value, const std::string& boardId) {
  const Score score{value, boardId};
  // The span points at the local score, which outlives the call.
  return ReportScores(std::span<const Score>(&score, 1));
}

bool GamesService::ReportScores(std::span<const Score> scores) {
  if (!authenticated) return false;
  bool allKept = true, changed = false;
  for (const Score& score : scores) {
    if (!IsBoardId(score.boardId)) {
      allKept = false;
      continue;
    }
    const auto it = boards.find(score.boardId);
    // An equal or lower score is not a refusal: with a best of 500, reporting 500 writes nothing
    // and still counts as kept.
    if (it != boards.end() && it->second >= score.value) continue;
    // The limit holds back new boards only; with 64 boards kept, a better score on one of them
    // still goes in.
    if (it == boards.end() && boards.size() >= MAX_BOARDS) {
      Log::Warning("[GamesService] board " + score.boardId + " refused: too many boards");
      allKept = false;
      continue;
    }
    boards[score.boardId] = score.value;
    changed = true;
  }
  // Saved after the loop, so a batch costs one write, and none when no best was beaten.
  if (changed) file.Save(nlohmann::json{{"boards", boards}});
  return allKept;
}

std::optional<std::int64_t> GamesService::Best(const std::string& boardId) const {
  const auto it = boards.find(boardId);
  if (it == boards.end()) return std::nullopt;
  return it->second;
}

void GamesService::ShowLeaderboardsUI() { LeaderboardsRequested.Raise(); }

bool GamesService::IsBoardId(const std::string& id) {
  // Compares ASCII ranges directly, so the result does not depend on the locale and bytes of
  // non-ASCII characters are rejected.
  return !id.empty() && id.size() <= MAX_ID_LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

// All or nothing: one bad entry discards the entire map, so a partly read record never reaches the
// caller.
std::optional<std::map<std::string, std::int64_t>> GamesService::FromJson(const nlohmann::json& json,
                                                                          std::string* error) {
  const auto fail = [error](const std::string& reason) {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (!json.is_object()) return fail("the record must be an object");
  const auto list = json.find("boards");
  if (list == json.end() || !list->is_object() || list->size() > MAX_BOARDS)
    return fail("boards must be an object of at most " + std::to_string(MAX_BOARDS) + " entries");
  std::map<std::string, std::int64_t> boards;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (!IsBoardId(it.key())) return fail("boards: \"" + it.key() + "\" is not a plain board id");
    // JSON numbers above INT64_MAX are held as unsigned and would turn negative in the conversion
    // below: 9223372036854775808 is rejected here, one less is accepted.
    const bool tooLarge = it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
    if (!it->is_number_integer() || tooLarge) return fail("boards." + it.key() + " must be a whole number");
    boards[it.key()] = it->get<std::int64_t>();
  }
  return boards;
}

}  // namespace quorb::platform
