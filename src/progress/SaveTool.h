#pragma once
// The save tool, `quorb-save`: look at, check and write saved-progress files.
//
//   quorb-save read FILE                print the record as canonical JSON
//   quorb-save write JSONFILE OUTFILE   write the record given as JSON, atomically
//   quorb-save check FILE               exit 0 if the file loads, else 1 with the reason
#include <iosfwd>
#include <string>
#include <vector>

namespace quorb {

class SaveTool {
 public:
  // `args` without the program name. Returns the exit code: 0 done, 1 a bad or unreadable
  // file, 2 a usage mistake.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace quorb
