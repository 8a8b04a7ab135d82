#pragma once

namespace quorb {

// The composition root: reads the command line, builds the game scene and runs it.
class QuorbApp {
 public:
  static int Main(int argc, char** argv);
};

}  // namespace quorb
