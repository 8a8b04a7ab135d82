// The enciphered settings file from any bytes. Half the inputs are the file itself (only values
// sealed with the key read back); the other half are sealed with the store's own key, so that
// what a sealed value holds inside is fuzzed too. Either way a read gives a value or the default.
#include <sodium.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "platform/storage/EncryptedSettingsStore.h"

using namespace quorb;
using platform::EncryptedSettingsStore;

namespace {

struct Keyed {
  EncryptedSettingsStore store;
  std::string key;
  Keyed() {
    char folder[] = "/tmp/quorb-fuzz-XXXXXX";
    if (!::mkdtemp(folder)) std::abort();
    const std::string keyFile = std::string(folder) + "/secure_settings.key";
    if (!store.Open(std::string(folder) + "/secure_settings.json", keyFile)) std::abort();
    std::ifstream in(keyFile, std::ios::binary);
    key.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (key.size() != crypto_secretbox_KEYBYTES) std::abort();
  }
};

std::string Sealed(const std::string& key, std::string_view plain) {
  unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
  std::string box(crypto_secretbox_MACBYTES + plain.size(), '\0');
  crypto_secretbox_easy(reinterpret_cast<unsigned char*>(box.data()), reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), nonce, reinterpret_cast<const unsigned char*>(key.data()));
  char hex[sizeof nonce * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, nonce, sizeof nonce);
  std::string b64(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(b64.data(), b64.size(), reinterpret_cast<const unsigned char*>(box.data()), box.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  b64.resize(std::strlen(b64.c_str()));
  return nlohmann::json{{"fpsCap", {{"nonce", hex}, {"value", b64}}}}.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static Keyed keyed;
  if (size == 0) return 0;
  const std::string_view rest = fuzz::Text(data + 1, size - 1);
  const std::string text = data[0] & 1 ? Sealed(keyed.key, rest) : std::string(rest);
  keyed.store.DeleteAll();
  keyed.store.Parse(text, "secure_settings.json");
  for (const char* key : {"fpsCap", "FirstLaunch", "notificationsCooldown", "rated2", ""}) {
    (void)keyed.store.GetInt(key, 3);
    (void)keyed.store.GetTimeSpan(key);
    (void)keyed.store.HasKey(key);
  }
  return 0;
}
