// quorb-save: read, check and write saved-progress files (see progress/SaveTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "progress/SaveTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quorb::SaveTool::Run(args, std::cout, std::cerr);
}
