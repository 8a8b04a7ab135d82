// The ball components table from any bytes: refused with one line naming the file, or accepted
// with at least one and at most MAX_ROWS rows, plain template names and colours within 0…1.
#include "FuzzSupport.h"
#include "core/BallColoredComponentsList.h"
#include "platform/app/Assets.h"

using namespace quorb;

namespace {

bool Entry(const ObjectPoolEntry& e) {
  return (e.Template.empty() || platform::Assets::IsPlainName(e.Template)) && e.Count >= 0 &&
         e.Count <= BallColoredComponentsList::MAX_POOL_COUNT;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::optional<nlohmann::json> json = fuzz::Json(data, size);
  if (!json) return 0;
  std::string error;
  const char* file = "tables/ball_components.json";
  const std::optional<BallColoredComponentsList> table = BallColoredComponentsList::FromJson(*json, file, &error);
  if (!table) {
    QUORB_FUZZ_CHECK(fuzz::OneLine(error, std::string(file) + ": "));
    return 0;
  }
  QUORB_FUZZ_CHECK(!table->ballColoredComponents.empty() &&
                   table->ballColoredComponents.size() <= BallColoredComponentsList::MAX_ROWS);
  for (const BallColoredComponents& row : table->ballColoredComponents) {
    QUORB_FUZZ_CHECK(Entry(row.ballVisualTemplate) && Entry(row.projectileTemplate) &&
                     Entry(row.colorChangedTemplate) && Entry(row.soulTemplate));
    for (float c : {row.lookColor.r, row.lookColor.g, row.lookColor.b}) QUORB_FUZZ_CHECK(c >= 0 && c <= 1);
  }
  return 0;
}
