#pragma once

namespace quorb {

// A plain call-back that a port hands to the higher layer: a function and the object it is
// for, trivially copyable so the answer can keep it in an event listener.
struct PortCallback {
  void (*call)(void* target) = nullptr;
  void* target = nullptr;
  void operator()() const { call(target); }
};

}  // namespace quorb
