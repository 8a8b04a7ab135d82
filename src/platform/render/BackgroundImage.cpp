/*
 * Keeps the enabled background images in one list: OnEnable adds the component, OnDisable removes
 * it, and liveSlot holds its index so that removal needs no search.
 */
#include "platform/render/BackgroundImage.h"

#include "platform/render/LiveList.h"

namespace quorb::platform {
namespace {
LiveList<BackgroundImage>& Live() {
  static LiveList<BackgroundImage> list;
  return list;
}
}  // namespace

const std::vector<BackgroundImage*>& BackgroundImage::all() { return Live().all(); }
void BackgroundImage::OnEnable() { Live().Add(this, liveSlot); }
void BackgroundImage::OnDisable() {
  Live().Remove(liveSlot, [](BackgroundImage* b) -> std::int32_t& { return b->liveSlot; });
}

}  // namespace quorb::platform
