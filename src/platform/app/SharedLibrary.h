#pragma once
// A shared library opened at run time: the optional parts of the platform (the window, sound
// output, the network) are loaded when first used, so that a run without them never maps them
// nor what they bring along.
//
//   SharedLibrary lib;
//   if (!lib.Open("libopenal.so.1", &error) || !lib.Bind(openDevice, "alcOpenDevice", &error)) lib.Close();
#include <string>

namespace quorb::platform {

class SharedLibrary {
 public:
  // Opens the library by its soname; false with one line in `error` ("cannot load NAME: why").
  bool Open(const char* name, std::string* error);
  // Points `slot` at the library's function `symbol`; false with "NAME lacks SYMBOL" in `error`.
  template <typename F>
  bool Bind(F& slot, const char* symbol, std::string* error) const {
    slot = reinterpret_cast<F>(Symbol(symbol));
    if (!slot && error) *error = libraryName + " lacks " + symbol;
    return slot != nullptr;
  }
  // Lets the library go (after a failed Bind). One that was bound stays for the life of the
  // process, as a linked library would.
  void Close();

 private:
  void* Symbol(const char* symbol) const;

  void* handle = nullptr;
  std::string libraryName;
};

}  // namespace quorb::platform
