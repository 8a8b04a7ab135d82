/*
 * Builds a display text in two passes, the optional frame first and the arguments second.
 * FormatWith reads its template once and does not rescan what it inserts.
 */
#include "localization/LocalizedText.h"

#include "localization/LocalizationController.h"

namespace quorb {

std::string LocalizedText::Compose(const std::string& key, const std::string& format,
                                   const std::vector<std::string>& args) {
  std::string text = LocalizationController::Translate(key);
  // Framing first keeps the translation's own placeholders for the arguments: "Score {0}" framed
  // by "- {0} -" gives "- Score {0} -", and the argument "7" then gives "- Score 7 -".
  if (!format.empty()) text = FormatWith(format, {text});
  if (!args.empty()) text = FormatWith(text, args);
  return text;
}

std::string LocalizedText::FormatWith(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t j = i + 1, index = 0;
      // At most four digits: no table has ten thousand arguments, and the sum cannot overflow.
      while (j < format.size() && j - i <= 4 && format[j] >= '0' && format[j] <= '9')
        index = index * 10 + static_cast<std::size_t>(format[j++] - '0');
      // With a single argument "{1}" fails this test and is copied as written.
      if (j > i + 1 && j < format.size() && format[j] == '}' && index < args.size()) {
        out += args[index];
        i = j;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace quorb
