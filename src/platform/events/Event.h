#pragma once
// Multicast events, raised synchronously in subscription order.
//
//   static Event<GameState, GameState> gameStateChanged;
//   Subscription s = gameStateChanged.Subscribe([this](GameState a, GameState b) { ... });
//   gameStateChanged.Raise(previous, current);
//
// A listener added or removed during a raise takes effect from the next raise; raising with no
// listener does nothing. Listeners are stored inline (no allocation per raise or per listener
// beyond the list itself), so a callable must be trivially copyable and at most 32 bytes: a
// lambda capturing `this` and a few values.
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/events/EventBase.h"

namespace quorb::platform {

template <typename... Args>
class Event : public EventBase {
 public:
  template <typename F>
    requires std::is_invocable_v<F&, Args...>
  Subscription Subscribe(F f) {
    static_assert(sizeof(F) <= kStorage, "listener too large: capture less");
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "listener must be trivially copyable: capture pointers and values");
    // The slot's bytes are a copy of a trivially copyable F, so they are an F.
    auto invoke = [](void* storage, Args... args) { (*std::launder(reinterpret_cast<F*>(storage)))(args...); };
    using Fn = void (*)(void*, Args...);
    Fn fn = invoke;
    return Add(&f, sizeof(F), reinterpret_cast<Thunk>(fn));
  }

  template <typename T>
  Subscription Subscribe(T* object, void (T::*method)(Args...)) {
    return Subscribe([object, method](Args... args) { (object->*method)(args...); });
  }

  void Raise(Args... args) {
    if (slots.empty()) return;
    using Fn = void (*)(void*, Args...);
    const std::uint64_t raiseStamp = stamp;
    BeginRaise();
    // Index every time: a subscribe during the raise may move the list.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!Callable(slots[i], raiseStamp)) continue;
      alignas(void*) unsigned char copy[kStorage];
      std::memcpy(copy, slots[i].storage, kStorage);
      reinterpret_cast<Fn>(slots[i].invoke)(copy, args...);
    }
    EndRaise();
  }
};

}  // namespace quorb::platform
