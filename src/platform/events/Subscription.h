#pragma once
#include <cstdint>

namespace quorb::platform {

class EventBase;

// A move-only token for one listener of one event. Dropping it removes the listener for good
// (even from a raise in progress, since its owner may be going away); Unsubscribe() removes it
// from later raises only.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& o) noexcept;
  Subscription& operator=(Subscription&& o) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription();

  void Unsubscribe();
  bool IsActive() const { return event != nullptr; }

 private:
  friend class EventBase;
  Subscription(EventBase* e, std::uint64_t id) : event(e), slotId(id) {}
  void Drop(bool forGood);

  EventBase* event = nullptr;
  std::uint64_t slotId = 0;
};

}  // namespace quorb::platform
