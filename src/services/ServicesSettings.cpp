/*
 * Reads the service settings from JSON and checks them before anyone uses them. Load finds the
 * file and passes its record to FromJson, which starts from the defaults, overwrites the fields
 * that are present and checks the results with the small text tests above it. A single failure
 * discards the whole record, so a caller gets either a fully checked set or the defaults, never a
 * mixture with a refused file. LeaderboardId and BoardName then serve lookups by mode and board.
 */
#include "services/ServicesSettings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "levels/ContentReader.h"
#include "levels/LevelConfig.h"
#include "platform/app/Assets.h"
#include "platform/log/Log.h"

namespace quorb {
namespace {

constexpr int kMaxPort = 65535;
constexpr std::size_t kMaxHostLength = 253;  // a DNS name's limit

// The index must match the order of the leaderboards array: NewOrder first, Classic second.
std::size_t ModeIndex(GameMode mode) { return mode == GameMode::Classic ? 1 : 0; }

bool IsHostNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsPort(std::string_view digits) {
  // Five digits are enough for 65535 and keep the number far below the limit of int.
  if (digits.empty() || digits.size() > 5) return false;
  int port = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The end pointer check refuses trailing characters: "80a" parses as 80 but stops early. "70000"
  // parses fully and fails the range, as does "0".
  return ec == std::errc() && ptr == digits.data() + digits.size() && port >= 1 && port <= kMaxPort;
}

bool IsPlainIdentifier(std::string_view id) {
  if (id.empty() || id.size() > ServicesSettings::MAX_IDENTIFIER_LENGTH) return false;
  return std::all_of(id.begin(), id.end(), [](char c) { return IsHostNameChar(c) || c == '_'; });
}

// "scheme:rest" with a scheme the platform's URL opener takes and no blanks or control bytes.
bool IsStorePage(std::string_view page) {
  if (page.empty() || page.size() > ServicesSettings::MAX_TEXT_LENGTH) return false;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (page.rfind("market://", 0) != 0 && page.rfind("https://", 0) != 0) return false;
  // The cast matters where char is signed: byte 0xC3 would be -61 there and count as a control
  // byte, although it is part of a UTF-8 letter.
  return std::none_of(page.begin(), page.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

}  // namespace

// The board's enum value is the array index, so the values 0 to 2 must stay in step with the
// array. The reference lives as long as these settings do.
const std::string& ServicesSettings::LeaderboardId(GameMode mode, Board board) const {
  return leaderboards[ModeIndex(mode)][static_cast<std::size_t>(board)];
}

// These names are also the JSON keys that FromJson reads and accepts, so changing one changes the
// file format.
std::string_view ServicesSettings::BoardName(Board board) {
  switch (board) {
    case Board::Score: return "score";
    case Board::Combo: return "combo";
    case Board::Level: return "level";
  }
  return "";
}

bool ServicesSettings::IsHostAndPort(std::string_view text) {
  // The 6 extra bytes leave room for a colon and five port digits.
  if (text.empty() || text.size() > kMaxHostLength + 6) return false;
  std::string_view host = text;
  std::string_view port;
  if (text.front() == '[') {
    const auto close = text.find(']');
    // The shortest accepted form is "[::]", with its closing bracket at index 3. Only the
    // characters inside are checked, not whether they form a valid address.
    if (close == std::string_view::npos || close < 3) return false;
    const std::string_view inner = text.substr(1, close - 1);
    if (!std::all_of(inner.begin(), inner.end(), [](char c) {
          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
        }))
      return false;
    // For "[::1]:443" this is ":443"; when nothing follows the bracket, the address stands without
    // a port.
    const std::string_view after = text.substr(close + 1);
    if (after.empty()) return true;
    return after.front() == ':' && IsPort(after.substr(1));
  }
  // Splitting at the first colon refuses an IPv6 address without brackets: "::1" leaves ":1" as
  // the port, which is not a number.
  if (const auto colon = text.find(':'); colon != std::string_view::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (!IsPort(port)) return false;
  }
  if (host.empty() || host.size() > kMaxHostLength || host.front() == '-' || host.front() == '.') return false;
  return std::all_of(host.begin(), host.end(), IsHostNameChar);
}

std::optional<ServicesSettings> ServicesSettings::FromJson(const nlohmann::json& record, std::string_view file,
                                                           std::string* error) {
  ContentReader in{std::string(file)};
  ServicesSettings settings;
  if (in.RequireObject(record, "")) {
    in.RejectUnknown(record, "", {"installTrackingHost", "storePage", "leaderboards"});
    in.String(record, "", "installTrackingHost", &settings.installTrackingHost);
    // The ok() tests here and below keep a value from being judged once an earlier field has
    // failed. An empty host is allowed, as it turns the request off.
    if (in.ok() && !settings.installTrackingHost.empty() && !IsHostAndPort(settings.installTrackingHost))
      in.Fail("installTrackingHost", "must be a host name or address with an optional :port, nothing more");
    in.String(record, "", "storePage", &settings.storePage);
    if (in.ok() && !IsStorePage(settings.storePage))
      in.Fail("storePage", "must be a market:// or https:// address of at most " + std::to_string(MAX_TEXT_LENGTH) +
                               " bytes, without blanks");
    if (auto boards = record.find("leaderboards"); in.ok() && boards != record.end() &&
                                                   in.RequireObject(*boards, "leaderboards")) {
      in.RejectUnknown(*boards, "leaderboards", {"NewOrder", "Classic"});
      for (GameMode mode : GAME_MODES) {
        const std::string modePath = ContentReader::Member("leaderboards", LevelConfig::ModeName(mode));
        const auto ofMode = boards->find(LevelConfig::ModeName(mode));
        // A mode absent from the file keeps its default ids.
        if (!in.ok() || ofMode == boards->end() || !in.RequireObject(*ofMode, modePath)) continue;
        in.RejectUnknown(*ofMode, modePath, {"score", "combo", "level"});
        for (Board board : BOARDS) {
          std::string& id = settings.leaderboards[ModeIndex(mode)][static_cast<std::size_t>(board)];
          in.String(*ofMode, modePath, BoardName(board), &id);
          if (in.ok() && !IsPlainIdentifier(id))
            in.Fail(ContentReader::Member(modePath, BoardName(board)),
                    "must be a plain name (letters, digits, '.', '-', '_') of at most " +
                        std::to_string(MAX_IDENTIFIER_LENGTH) + " bytes");
        }
      }
    }
    // Two boards under one id would mix their best values.
    for (std::size_t a = 0; in.ok() && a < 6; ++a)
      for (std::size_t b = a + 1; in.ok() && b < 6; ++b)
        if (settings.leaderboards[a / 3][a % 3] == settings.leaderboards[b / 3][b % 3])
          in.Fail("leaderboards", "\"" + settings.leaderboards[a / 3][a % 3] + "\" names two boards");
  }
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return settings;
}

ServicesSettings ServicesSettings::Load() {
  std::error_code ec;
  // The error_code overload reports trouble by returning false instead of throwing, so a path that
  // cannot be examined counts as a missing file.
  if (platform::Assets::Path().empty() || !std::filesystem::exists(platform::Assets::File(FILE), ec)) return {};
  std::string error;
  const auto record = platform::Assets::LoadJson(FILE, &error);
  std::optional<ServicesSettings> settings;
  // Reading and checking share one error text, so the line logged below covers either failure.
  if (record) settings = FromJson(*record, FILE, &error);
  if (settings) return *settings;
  platform::Log::Error("[ServicesSettings] " + error + "; the built-in service settings are used");
  return {};
}

}  // namespace quorb
