#pragma once

namespace quorb {

class SaveSource;

// A move-only token for one owner's place in the save: while it lives, every save takes the
// owner's values; dropping it (with its owner) takes the owner out. So no list of owners is
// left behind for anyone to clear.
class [[nodiscard]] SaveRegistration {
 public:
  SaveRegistration() = default;
  SaveRegistration(SaveRegistration&& o) noexcept : source(o.source) { o.source = nullptr; }
  SaveRegistration& operator=(SaveRegistration&& o) noexcept;
  SaveRegistration(const SaveRegistration&) = delete;
  SaveRegistration& operator=(const SaveRegistration&) = delete;
  ~SaveRegistration() { Reset(); }

  void Reset();
  bool IsActive() const { return source != nullptr; }

 private:
  friend class GameDataStorageManager;
  explicit SaveRegistration(const SaveSource* s) : source(s) {}

  const SaveSource* source = nullptr;
};

}  // namespace quorb
