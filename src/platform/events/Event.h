#pragma once
// Multicast events, raised synchronously in subscription order, by their owner only.
//
//   class GameManager {
//    public:
//     static Event<GameManager, GameState, GameState> gameStateChanged;
//     static void SetCurrGameState(GameState value);  // raises it; nobody else can
//   };
//   Event<GameManager, GameState, GameState> GameManager::gameStateChanged{"gameStateChanged"};
//
//   Subscription s = GameManager::gameStateChanged.Subscribe([this](GameState a, GameState b) { ... });
//   gameStateChanged.Raise(previous, current);  // in GameManager's own code
//
// A listener added or removed during a raise takes effect from the next raise; raising with no
// listener does nothing. Listeners are stored inline (no allocation per raise or per listener
// beyond the list itself), so a callable must be trivially copyable and at most 32 bytes: a
// lambda capturing `this` and a few values. Code that may not name the owner subscribes
// through a Sink<Args...>& to the event.
#include <cstring>

#include "platform/events/Sink.h"
#include "platform/events/TypeName.h"

namespace quorb::platform {

template <typename Owner, typename... Args>
class Event : public Sink<Args...> {
 public:
  // `name` (a literal) is what diagnostics call the event, after its owner's type.
  constexpr explicit Event(const char* name = "") : Sink<Args...>(name, TypeName<Owner>()) {}

 private:
  friend Owner;
  using typename Sink<Args...>::Fn;

  void Raise(Args... args) {
    auto& slots = this->slots;
    if (slots.empty()) return;
    const std::uint64_t raiseStamp = this->stamp;
    this->BeginRaise();
    // Index every time: a subscribe during the raise may move the list.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!EventBase::Callable(slots[i], raiseStamp)) continue;
      alignas(void*) unsigned char copy[EventBase::kStorage];
      std::memcpy(copy, slots[i].storage, EventBase::kStorage);
      reinterpret_cast<Fn>(slots[i].invoke)(copy, args...);
    }
    this->EndRaise();
  }
};

}  // namespace quorb::platform
