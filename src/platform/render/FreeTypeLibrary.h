#pragma once
// FreeType, loaded when a glyph atlas is first made. A run that draws nothing (headless runs,
// most tests) never maps it nor the PNG, zlib and Brotli libraries it brings along for the
// fonts that need them. FreeType's headers still give the types and constants; the functions
// come through here.
//
//   const FreeTypeLibrary* ft = FreeTypeLibrary::Get(&error);   // nullptr + one line when it cannot load
//   if (ft) ft->FT_Init_FreeType(&library);
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace quorb::platform {

template <typename Table>
class LoadedOnce;

class FreeTypeLibrary {
 public:
  // The library, loaded by the first call (later calls give the same one or the same error).
  static const FreeTypeLibrary* Get(std::string* error = nullptr);

  // The members keep the library's own names, so a call reads as it does in FreeType's manual.
  decltype(&::FT_Init_FreeType) FT_Init_FreeType = nullptr;
  decltype(&::FT_Done_FreeType) FT_Done_FreeType = nullptr;
  decltype(&::FT_New_Memory_Face) FT_New_Memory_Face = nullptr;
  decltype(&::FT_Done_Face) FT_Done_Face = nullptr;
  decltype(&::FT_Request_Size) FT_Request_Size = nullptr;
  decltype(&::FT_Get_Char_Index) FT_Get_Char_Index = nullptr;
  decltype(&::FT_Load_Glyph) FT_Load_Glyph = nullptr;
  decltype(&::FT_Render_Glyph) FT_Render_Glyph = nullptr;

 private:
  friend class LoadedOnce<FreeTypeLibrary>;
  FreeTypeLibrary() = default;
  bool Load(std::string* error);
};

}  // namespace quorb::platform
