#include "platform/services/CurlLibrary.h"

#include <mutex>

#include "platform/app/SharedLibrary.h"

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  // Loaded once for the life of the process, as a linked library would be; curl's global set-up
  // is not thread-safe, so it runs here, once, before any handle exists.
  static CurlLibrary library;
  static const CurlLibrary* loaded = nullptr;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] {
    if (!library.Load(&failure)) return;
    if (const CURLcode code = library.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
      failure = std::string(kLibraryName) + " did not start: " + library.easy_strerror(code);
      return;
    }
    loaded = &library;
  });
  if (!loaded && error) *error = failure;
  return loaded;
}

bool CurlLibrary::Load(std::string* error) {
  SharedLibrary lib;
  if (!lib.Open(kLibraryName, error)) return false;
  const bool bound = lib.Bind(global_init, "curl_global_init", error) &&
                     lib.Bind(easy_init, "curl_easy_init", error) &&
                     lib.Bind(easy_setopt, "curl_easy_setopt", error) &&
                     lib.Bind(easy_perform, "curl_easy_perform", error) &&
                     lib.Bind(easy_getinfo, "curl_easy_getinfo", error) &&
                     lib.Bind(easy_cleanup, "curl_easy_cleanup", error) &&
                     lib.Bind(easy_strerror, "curl_easy_strerror", error);
  if (!bound) lib.Close();
  return bound;
}

}  // namespace quorb::platform
