/*
 * Passes the storages' messages on to the platform log as info or warnings.
 */
#include "progress/GameDataStorage.h"

#include "platform/log/Log.h"

namespace quorb {

void GameDataStorage::LogInfo(std::string_view message) { platform::Log::Info(message); }

void GameDataStorage::LogWarning(std::string_view message) { platform::Log::Warning(message); }

}  // namespace quorb
