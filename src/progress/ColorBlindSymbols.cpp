/*
 * Reads and writes one switch in a settings store; the overloads without a store use the shared
 * one.
 */
#include "progress/ColorBlindSymbols.h"

#include "platform/storage/SettingsStore.h"

namespace quorb {

bool ColorBlindSymbols::Enabled() { return Enabled(platform::SettingsStore::Instance()); }

bool ColorBlindSymbols::Enabled(const platform::SettingsStore& store) { return store.GetInt(KEY, 0) != 0; }

void ColorBlindSymbols::SetEnabled(bool enabled) { SetEnabled(platform::SettingsStore::Instance(), enabled); }

void ColorBlindSymbols::SetEnabled(platform::SettingsStore& store, bool enabled) {
  // A key never set does not count as already off, so the first SetEnabled(false) stores a 0.
  if (store.HasKey(KEY) && Enabled(store) == enabled) return;
  store.SetInt(KEY, enabled ? 1 : 0);
  store.Save();
  Changed.Raise(enabled);
}

}  // namespace quorb
