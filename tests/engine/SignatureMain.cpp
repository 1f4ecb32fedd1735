// Prints the search signature of the signature positions: "name depth move score nodes" per line.
// Used to write golden/search_signature.txt when the engine's playing behaviour is meant to change.

#include <cstdlib>
#include <iostream>

#include "Support.h"

int main(int argc, char** argv) {
  const int maxDepth = argc > 1 ? std::atoi(argv[1]) : engine::kSignatureDepth;
  for (const auto& [name, fen] : engine::SignaturePositions()) {
    for (int depth = 1; depth <= maxDepth; ++depth) {
      const auto outcome = engine::testing::SearchFresh(fen, depth);
      std::cout << name << ' ' << depth << ' ' << outcome.move << ' ' << outcome.score << ' ' << outcome.nodes
                << std::endl;
    }
  }
  return 0;
}
