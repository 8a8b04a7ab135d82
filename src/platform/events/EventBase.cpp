/*
 * Keeps an event's listeners sorted by one growing stamp, which both subscribing and unsubscribing
 * during a raise advance, so a raise can tell who was there when it began. A slot and its
 * Subscription point at each other: Add ties them, a move retargets the slot, and whichever is
 * destroyed first clears the other's pointer. Outside a raise a removed slot is erased at once;
 * inside one it is only marked, and the outermost EndRaise compacts the list.
 */
#include "platform/events/EventBase.h"

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"

namespace quorb::platform {

EventBase::~EventBase() {
  for (Slot& s : slots)
    if (s.token) s.token->event = nullptr;
  Unlist();
}

void EventBase::List() {
  if (listed) return;
  listed = true;
  prevListed = nullptr;
  nextListed = firstListed;
  if (firstListed) firstListed->prevListed = this;
  firstListed = this;
}

void EventBase::Unlist() {
  // An event that never had a listener was never linked, so its destructor must not touch the
  // neighbours or the head.
  if (!listed) return;
  if (prevListed)
    prevListed->nextListed = nextListed;
  else
    firstListed = nextListed;
  if (nextListed) nextListed->prevListed = prevListed;
  listed = false;
}

std::string EventBase::Describe() const {
  std::string text(ownerName);
  if (*eventName) text.append("::").append(eventName);
  return text;
}

void EventBase::WarnOfListenersLeft(std::string_view when) {
  for (const EventBase* e = firstListed; e; e = e->nextListed) {
    const std::size_t n = e->ListenerCount();
    if (n == 0) continue;
    Log::Warning(std::string(when) + " with " + std::to_string(n) + (n == 1 ? " listener" : " listeners") +
                 " left on " + e->Describe());
  }
}

std::size_t EventBase::ListenerCount() const {
  std::size_t n = 0;
  for (const Slot& s : slots)
    if (!s.dead && s.removed == 0) ++n;
  return n;
}

Subscription EventBase::Add(const void* callable, std::size_t size, Thunk invoke) {
  Slot s;
  // A raise copies all kStorage bytes whatever the callable's size, so the unused tail is given a
  // defined value.
  std::memset(s.storage, 0, kStorage);
  std::memcpy(s.storage, callable, size);
  s.invoke = invoke;
  s.id = ++stamp;
  s.removed = 0;
  s.token = nullptr;
  s.dead = false;
  List();
  slots.push_back(s);
  Subscription token(this, s.id);
  // With copy elision this is the caller's token; otherwise its move constructor retargets.
  slots.back().token = &token;
  return token;
}

EventBase::Slot* EventBase::FindSlot(std::uint64_t id) {
  // Ids grow with every subscribe and compaction keeps order, so the list is sorted by id.
  auto it = std::lower_bound(slots.begin(), slots.end(), id, [](const Slot& s, std::uint64_t v) { return s.id < v; });
  return it != slots.end() && it->id == id ? &*it : nullptr;
}

void EventBase::Retarget(std::uint64_t id, Subscription* token) {
  if (Slot* s = FindSlot(id)) s->token = token;
}

void EventBase::Remove(std::uint64_t id, bool forGood) {
  Slot* s = FindSlot(id);
  if (!s) return;
  s->token = nullptr;
  // Erasing here would shift later slots under the running raise's index and make it skip one.
  if (depth > 0) {
    // If the raise began at stamp 5, this becomes 6: that raise still calls the listener, while a
    // nested raise begun at 6 does not.
    if (s->removed == 0) s->removed = ++stamp;
    if (forGood) s->dead = true;
    holes = true;
    return;
  }
  slots.erase(slots.begin() + (s - slots.data()));
}

void EventBase::EndRaise() {
  if (--depth == 0 && holes) Compact();
}

void EventBase::Compact() {
  slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.dead || s.removed != 0; }),
              slots.end());
  holes = false;
}

Subscription::Subscription(Subscription&& o) noexcept : event(o.event), slotId(o.slotId) {
  o.event = nullptr;
  if (event) event->Retarget(slotId, this);
}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // The token's previous listener is removed first, or its slot would keep pointing at a token
    // that now stands for another.
    Drop(true);
    event = o.event;
    slotId = o.slotId;
    o.event = nullptr;
    if (event) event->Retarget(slotId, this);
  }
  return *this;
}

Subscription::~Subscription() { Drop(true); }

void Subscription::Unsubscribe() { Drop(false); }

void Subscription::Drop(bool forGood) {
  if (!event) return;
  event->Remove(slotId, forGood);
  event = nullptr;
}

}  // namespace quorb::platform
