// The settings file from any bytes: taken only when it is a JSON object, and every read gives
// a value of the type asked for (a float within a float's range) or the default.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/storage/SettingsStore.h"

using namespace quorb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::SettingsStore store;
  store.SetInt("before", 1);
  const bool taken = store.Parse(fuzz::Text(data, size));
  QUORB_FUZZ_CHECK(taken || store.GetInt("before", 0) == 1);
  for (const char* key : {"locale", "DevSettings", "lastPlayedLevel", "a", "", "before"}) {
    (void)store.GetInt(key, -7);
    const float f = store.GetFloat(key, 0.5f);
    QUORB_FUZZ_CHECK(std::isfinite(f));
    (void)store.GetString(key, "x");
    (void)store.HasKey(key);
  }
  return 0;
}
