#include "platform/services/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libcurl.so.4";

template <typename F>
bool Bind(void* handle, F& slot, const char* name, std::string* error) {
  slot = reinterpret_cast<F>(::dlsym(handle, name));
  if (!slot && error) *error = std::string(kLibraryName) + " lacks " + name;
  return slot != nullptr;
}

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
  void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    *error = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
    return false;
  }
  const bool bound = Bind(handle, global_init, "curl_global_init", error) &&
                     Bind(handle, easy_init, "curl_easy_init", error) &&
                     Bind(handle, easy_setopt, "curl_easy_setopt", error) &&
                     Bind(handle, easy_perform, "curl_easy_perform", error) &&
                     Bind(handle, easy_getinfo, "curl_easy_getinfo", error) &&
                     Bind(handle, easy_cleanup, "curl_easy_cleanup", error) &&
                     Bind(handle, easy_strerror, "curl_easy_strerror", error);
  if (!bound) ::dlclose(handle);
  return bound;
}

}  // namespace quorb::platform
