#include "app/QuorbApp.h"

#include <cstdio>

namespace quorb {

int QuorbApp::Main(int, char**) {
  std::puts("{\"frames\":0,\"state\":\"Menu\"}");
  return 0;
}

}  // namespace quorb
