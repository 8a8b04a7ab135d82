/*
 * Opens the system's FreeType at run time and fills the function table that the glyph code calls
 * through. Get leaves the loading to a shared LoadedOnce, which runs Load to bind each entry point
 * by name.
 */
#include "platform/render/FreeTypeLibrary.h"

#include "platform/app/LoadedOnce.h"
#include "platform/app/SharedLibrary.h"

namespace quorb::platform {
namespace {

constexpr const char* kLibraryName = "libfreetype.so.6";

}  // namespace

const FreeTypeLibrary* FreeTypeLibrary::Get(std::string* error) {
  static LoadedOnce<FreeTypeLibrary> once;
  return once.Get(error);
}

bool FreeTypeLibrary::Load(std::string* error) {
  SharedLibrary lib;
  if (!lib.Open(kLibraryName, error)) return false;
  const bool bound = lib.Bind(FT_Init_FreeType, "FT_Init_FreeType", error) &&
                     lib.Bind(FT_Done_FreeType, "FT_Done_FreeType", error) &&
                     lib.Bind(FT_New_Memory_Face, "FT_New_Memory_Face", error) &&
                     lib.Bind(FT_Done_Face, "FT_Done_Face", error) &&
                     lib.Bind(FT_Request_Size, "FT_Request_Size", error) &&
                     lib.Bind(FT_Get_Char_Index, "FT_Get_Char_Index", error) &&
                     lib.Bind(FT_Load_Glyph, "FT_Load_Glyph", error) &&
                     lib.Bind(FT_Render_Glyph, "FT_Render_Glyph", error);
  // The && chain stops at the first symbol that cannot be bound, so a library lacking one counts
  // as not loaded at all.
  if (!bound) lib.Close();
  return bound;
}

}  // namespace quorb::platform
