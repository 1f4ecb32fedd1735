// The copy of the position for the thinking thread, taken while the user-interface thread
// writes the position. Runs under ThreadSanitizer too.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CoreTestSupport.h"

namespace {

// The thinking thread copies the position while the user-interface thread writes it: every
// copy must be one of the positions that were written, never a mixture.
TEST(PositionSnapshot, IsNeverTornByConcurrentWrites) {
  TChessGame game;
  const std::string first = kInitialPosition;
  const std::string second = PlacementToText("8/8/8/8/8/8/8/K6k");
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done.load()) {
      const PositionSnapshot s = game.Snapshot();
      const std::string board(s.Position.Position.Board.data() + 1);
      ASSERT_TRUE(board == first || board == second) << board;
    }
  });
  for (int i = 0; i < 2000; ++i) game.SetPosition(i % 2 == 0 ? second : first);
  done = true;
  reader.join();
}

}  // namespace
