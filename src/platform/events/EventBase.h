#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Subscription.h"

namespace quorb::platform {

// Storage and bookkeeping shared by every Event<Owner, Args...>: listeners in subscription
// order, each stamped when added and removed, so that a raise sees exactly the listeners that
// were there when it began, without copying the list.
//
// Every event that has ever had a listener is on one list (frame thread only), so that the end
// of a run can name the events whose listeners were never removed.
class EventBase {
 public:
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase();

  std::size_t ListenerCount() const;
  // "quorb::GameManager::gameStateChanged": the owner's type and the event's name.
  std::string Describe() const;
  // One warning per event that still has listeners: "<when> with 2 listeners left on <event>".
  static void WarnOfListenersLeft(std::string_view when);

 protected:
  // Constant, so that static events are ready before any other static subscribes to them.
  constexpr EventBase(const char* name, std::string_view owner) : eventName(name ? name : ""), ownerName(owner) {}

  static constexpr std::size_t kStorage = 32;
  using Thunk = void (*)();
  struct Slot {
    alignas(void*) unsigned char storage[kStorage];
    Thunk invoke;
    std::uint64_t id;        // also the stamp of the subscribe
    std::uint64_t removed;   // stamp of the unsubscribe, 0 while subscribed
    Subscription* token;
    bool dead;               // its token is gone: never call again
  };

  Subscription Add(const void* callable, std::size_t size, Thunk invoke);
  void BeginRaise() { ++depth; }
  void EndRaise();
  static bool Callable(const Slot& s, std::uint64_t raiseStamp) {
    return !s.dead && s.id <= raiseStamp && (s.removed == 0 || s.removed > raiseStamp);
  }

  std::vector<Slot> slots;
  std::uint64_t stamp = 0;
  int depth = 0;

 private:
  friend class Subscription;
  void Remove(std::uint64_t id, bool forGood);
  void Retarget(std::uint64_t id, Subscription* token);
  Slot* FindSlot(std::uint64_t id);
  void Compact();
  void List();
  void Unlist();
  bool holes = false;
  const char* eventName;
  std::string_view ownerName;
  bool listed = false;
  EventBase* prevListed = nullptr;
  EventBase* nextListed = nullptr;
  static inline EventBase* firstListed = nullptr;
};

}  // namespace quorb::platform
