#pragma once

namespace quorb {

// The play field waits for the souls in flight before a level ends, then opens the chests that
// collected enough of them, and forgets them when the level is reset. Neutral: no souls, no
// chests.
class FieldChests {
 public:
  virtual ~FieldChests() = default;
  virtual int BallSoulsAlive() const { return 0; }
  virtual int OpenedChestCount() const { return 0; }
  // Opens chest `index` of the opened-chests list with the chance argument.
  virtual void OpenChest(int /*index*/, float /*chance*/) {}
  virtual void ClearOpenedChests() {}
};

}  // namespace quorb
