#pragma once
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include "platform/events/EventBase.h"

namespace quorb::platform {

// The listening side of an event: anyone may subscribe. Only the event's owner raises it (see
// Event), so code that must not name the owner (a lower layer listening to a higher one)
// holds a Sink<Args...>* to the owner's event.
template <typename... Args>
class Sink : public EventBase {
 public:
  template <typename F>
    requires std::is_invocable_v<F&, Args...>
  Subscription Subscribe(F f) {
    static_assert(sizeof(F) <= kStorage, "listener too large: capture less");
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "listener must be trivially copyable: capture pointers and values");
    // The slot's bytes are a copy of a trivially copyable F, so they are an F.
    auto invoke = [](void* storage, Args... args) { (*std::launder(reinterpret_cast<F*>(storage)))(args...); };
    Fn fn = invoke;
    return Add(&f, sizeof(F), reinterpret_cast<Thunk>(fn));
  }

  template <typename T>
  Subscription Subscribe(T* object, void (T::*method)(Args...)) {
    return Subscribe([object, method](Args... args) { (object->*method)(args...); });
  }

 protected:
  using Fn = void (*)(void*, Args...);
  constexpr Sink(const char* name, std::string_view owner) : EventBase(name, owner) {}
};

}  // namespace quorb::platform
