/*
 * Wraps dlopen, dlsym and dlclose around one handle, which is null whenever no library is open.
 */
#include "platform/app/SharedLibrary.h"

#include <dlfcn.h>

namespace quorb::platform {

bool SharedLibrary::Open(const char* name, std::string* error) {
  // Releases the earlier library first, as its handle is about to be overwritten.
  Close();
  libraryName = name;
  // RTLD_NOW makes unresolved functions fail here instead of at their first call.
  handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror forgets its message once read, so it is called once and kept.
    const char* why = ::dlerror();
    if (error) *error = std::string("cannot load ") + name + (why ? std::string(": ") + why : std::string());
    return false;
  }
  return true;
}

void SharedLibrary::Close() {
  if (handle) ::dlclose(handle);
  handle = nullptr;
}

void* SharedLibrary::Symbol(const char* symbol) const { return handle ? ::dlsym(handle, symbol) : nullptr; }

}  // namespace quorb::platform
