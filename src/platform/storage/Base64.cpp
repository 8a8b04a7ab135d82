/*
 * Converts through libsodium: each direction sizes a string for the largest result, lets the
 * library fill it, then trims it.
 */
#include "platform/storage/Base64.h"

#include <sodium.h>

#include <cstring>

#include "platform/storage/Sodium.h"

namespace quorb::platform {

std::string Base64::Encode(std::string_view bytes) {
  Sodium::Ready();
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // Drops the terminating NUL that the encoded length counts: 3 bytes get 5 characters of room and
  // keep 4.
  text.resize(std::strlen(text.c_str()));
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  Sodium::Ready();
  // Rounded up: 8 characters get 9 bytes of room and decode to at most 6.
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // Parsing can stop early at a foreign character and still succeed, so `end` must have reached
  // the end of the text.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

}  // namespace quorb::platform
