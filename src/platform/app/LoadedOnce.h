#pragma once
// The one function table of a library opened at run time (SdlLibrary, OpenAlLibrary): made and
// loaded by the first Get, kept for the life of the process as a linked library would be, and
// the same answer (the table, or the same error) for every later call. Frame thread only.
//
//   static LoadedOnce<SdlLibrary> sdl;      // SdlLibrary::Load(std::string*) fills the table
//   const SdlLibrary* lib = sdl.Get(&error);
#include <string>

namespace quorb::platform {

template <typename Table>
class LoadedOnce {
 public:
  const Table* Get(std::string* error) {
    if (!tried) {
      tried = true;
      if (table.Load(&failure)) loaded = &table;
    }
    if (!loaded && error) *error = failure;
    return loaded;
  }
  // The table if an earlier Get loaded it, else nullptr.
  const Table* IfLoaded() const { return loaded; }

 private:
  Table table;
  const Table* loaded = nullptr;
  std::string failure;
  bool tried = false;
};

}  // namespace quorb::platform
