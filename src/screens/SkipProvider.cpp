/*
 * Defines the shared skip event and raises it on request.
 */
#include "screens/SkipProvider.h"

namespace quorb {

platform::Event<SkipProvider> SkipProvider::OnSkip{"OnSkip"};

void SkipProvider::CallSkip() { OnSkip.Raise(); }

}  // namespace quorb
