// The pool settings table from any bytes: refused with one line naming the file, or accepted
// within its bounds.
#include "FuzzSupport.h"
#include "platform/app/Assets.h"
#include "pool/PoolSettings.h"

using namespace quorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::optional<nlohmann::json> json = fuzz::Json(data, size);
  if (!json) return 0;
  std::string error;
  const std::optional<PoolSettings> settings = PoolSettings::FromJson(*json, PoolSettings::FILE, &error);
  if (!settings) {
    QUORB_FUZZ_CHECK(fuzz::OneLine(error, std::string(PoolSettings::FILE) + ": "));
    return 0;
  }
  QUORB_FUZZ_CHECK(settings->Entries.size() <= PoolSettings::MAX_ENTRIES);
  for (const ObjectPoolEntry& e : settings->Entries) {
    QUORB_FUZZ_CHECK(platform::Assets::IsPlainName(e.Template));
    QUORB_FUZZ_CHECK(e.Count >= 0 && e.Count <= PoolSettings::MAX_COUNT);
  }
  return 0;
}
