// quorb-level: the game's checks of levels, templates and tables for level authors (see
// app/LevelTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "app/LevelTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quorb::LevelTool::Run(args, std::cout, std::cerr);
}
