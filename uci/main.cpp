// zarquel-engine: the Zarquel chess engine as a UCI program, for chess GUIs and for measuring
// it from outside. "zarquel-engine bench" runs the benchmark and exits.

#include <iostream>
#include <string>

#include "UciSession.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  uci::UciSession session(std::cout);
  if (argc > 1) {
    // The arguments together make one command line, as typed: "zarquel-engine go perft 4".
    std::string command;
    for (int i = 1; i < argc; ++i) command += std::string(i > 1 ? " " : "") + argv[i];
    session.Handle(command);
    session.WaitForSearch();
    return 0;
  }
  session.Run(std::cin);
  return 0;
}
