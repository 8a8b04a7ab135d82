// The string tables from any bytes: the input is a key table and a German table (split at the
// first NUL byte), written to a content folder and loaded as the game loads it. Whatever is
// wrong is skipped; every language that loads has one text per key.
#include <stdlib.h>

#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "localization/LocalizationLoader.h"
#include "platform/app/Assets.h"

using namespace quorb;

namespace {

struct Folder {
  std::string path;
  Folder() {
    char folder[] = "/tmp/quorb-fuzz-XXXXXX";
    if (!::mkdtemp(folder)) std::abort();
    path = folder;
    if (::system(("mkdir -p " + path + "/localization").c_str()) != 0) std::abort();
    std::string error;
    if (!platform::Assets::Init(path, "", &error)) std::abort();
  }
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path + "/localization/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static Folder folder;
  const std::string_view text = fuzz::Text(data, size);
  const size_t cut = text.find('\0');
  folder.Write("keys.json", text.substr(0, cut));
  folder.Write("de.json", cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1));
  const std::vector<Localization> tables = LocalizationLoader::LoadFolder("localization");
  if (tables.empty()) return 0;
  QUORB_FUZZ_CHECK(tables.front().systemLanguage == SystemLanguage::Unknown);
  for (size_t i = 1; i < tables.size(); ++i) {
    QUORB_FUZZ_CHECK(tables[i].systemLanguage != SystemLanguage::Unknown);
    QUORB_FUZZ_CHECK(tables[i].items.size() == tables.front().items.size());
  }
  return 0;
}
