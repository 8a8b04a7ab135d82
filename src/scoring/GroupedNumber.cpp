/*
 * Writes the digits from the last to the first, backwards from the end of the caller's buffer.
 */
#include "scoring/GroupedNumber.h"

#include <cstddef>
#include <cstdint>

namespace quorb {

std::string_view GroupedNumber(int value, char (&out)[16]) {
  // Widened before negating, as -2147483648 has no positive int. Its text, "-2,147,483,648", takes
  // 14 of the 16 characters.
  std::int64_t rest = value < 0 ? -static_cast<std::int64_t>(value) : value;
  char* end = out + sizeof(out);
  char* p = end;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) *--p = ',';
    *--p = static_cast<char>('0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest > 0);
  if (value < 0) *--p = '-';
  return {p, static_cast<size_t>(end - p)};
}

}  // namespace quorb
