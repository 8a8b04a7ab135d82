/*
 * Expands numbered placeholders by type-erasing the arguments: Format keeps a table of argument
 * addresses and a parallel table of functions, each of which casts its address back to the real
 * type and calls the matching AppendArg overload. The text is scanned once and inserted arguments
 * are not scanned again, so braces inside them stay as they are. The AppendArg call is qualified,
 * so an overload for a further type must be declared above Format.
 */
#pragma once
// Positional formatting for log and UI texts: "{0} of {1}". g++ 12 has no <format>.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorb::platform {

namespace detail {
inline void AppendArg(std::string& out, std::string_view s) { out.append(s); }
inline void AppendArg(std::string& out, const std::string& s) { out.append(s); }
// A null pointer adds nothing; append itself would read through it.
inline void AppendArg(std::string& out, const char* s) { out.append(s ? s : ""); }
// Being non-templates, the char and bool overloads win over the integral template, which would
// print 'A' as 65.
inline void AppendArg(std::string& out, char c) { out.push_back(c); }
inline void AppendArg(std::string& out, bool b) { out.append(b ? "True" : "False"); }
template <typename T>
  requires std::is_integral_v<T>
void AppendArg(std::string& out, T v) { out.append(std::to_string(v)); }
template <typename T>
  requires std::is_floating_point_v<T>
void AppendArg(std::string& out, T v) {
  char buf[32];
  // %g keeps six significant digits: 0.5 gives "0.5", 1234567 gives "1.23457e+06".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  out.append(buf);
}
template <typename T>
  requires std::is_enum_v<T>
void AppendArg(std::string& out, T v) { out.append(std::to_string(static_cast<long long>(v))); }
}  // namespace detail

// Replaces {0}, {1}, … with the arguments; "{{" and "}}" stand for braces; an index without an
// argument is kept as written.
template <typename... Args>
std::string Format(std::string_view fmt, const Args&... args) {
  using Appender = void (*)(std::string&, const void*);
  // The extra null entry keeps both arrays non-empty when there are no arguments; the index check
  // below never lets it be called.
  std::array<const void*, sizeof...(Args) + 1> ptrs{static_cast<const void*>(&args)..., nullptr};
  std::array<Appender, sizeof...(Args) + 1> fns{
      [](std::string& o, const void* p) { detail::AppendArg(o, *static_cast<const Args*>(p)); }..., nullptr};
  std::string out;
  out.reserve(fmt.size() + 16 * sizeof...(Args));
  for (size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}".
    if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') { out.push_back('{'); ++i; continue; }
    if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') { out.push_back('}'); ++i; continue; }
    if (c == '{') {
      size_t j = i + 1, idx = 0;
      bool digits = false;
      while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') { idx = idx * 10 + size_t(fmt[j] - '0'); ++j; digits = true; }
      if (digits && j < fmt.size() && fmt[j] == '}' && idx < sizeof...(Args)) {
        fns[idx](out, ptrs[idx]);
        i = j;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace quorb::platform
