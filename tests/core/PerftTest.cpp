// Move-path counts walked through MakeMove and MoveBack, against published figures of
// positions where no promotion occurs within the depth.

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "RowName.h"

namespace {

/// Leaf moves `depth` half-moves below the current point. The last ply is counted with
/// IsLegalMove; every other move is made with MakeMove and taken back with MoveBack.
std::uint64_t CountPaths(TChessGame& game, int depth) {
  std::uint64_t nodes = 0;
  const std::string before = game.Position();
  for (int f = 1; f <= kSquareCount; ++f) {
    const Square from = SquareFromNumber(f);
    if (game.PieceColor(from) != (game.WhiteToMove() ? 1 : 0)) continue;
    for (int t = 1; t <= kSquareCount; ++t) {
      const Square to = SquareFromNumber(t);
      if (!game.IsLegalMove(from, to)) continue;
      if (depth == 1) {
        ++nodes;
        continue;
      }
      EXPECT_TRUE(game.MakeMove(from, to));
      nodes += CountPaths(game, depth - 1);
      EXPECT_TRUE(game.MoveBack());
      EXPECT_EQ(game.Position(), before);
    }
  }
  return nodes;
}

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  std::uint64_t nodes;
};

// clang-format off
const PerftCase kPerftCases[] = {
  {"InitialDepth4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 4, 197281},
  {"CastlingAndPinsDepth3", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
  {"EnPassantPinsDepth4", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
};
// clang-format on

class PublishedCounts : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PublishedCounts, MatchesThePublishedCount) {
  TChessGame game;
  SetUpFen(game, GetParam().fen);
  EXPECT_EQ(CountPaths(game, GetParam().depth), GetParam().nodes);
}

INSTANTIATE_TEST_SUITE_P(Positions, PublishedCounts, ::testing::ValuesIn(kPerftCases), RowName());

}  // namespace
