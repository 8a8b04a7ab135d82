#include "screens/SkipProvider.h"

namespace quorb {

platform::Event<> SkipProvider::OnSkip;

void SkipProvider::CallSkip() { OnSkip.Raise(); }

}  // namespace quorb
