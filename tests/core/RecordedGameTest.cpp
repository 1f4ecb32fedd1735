// The board's game and game files: a game read from a file loaded into the history, and the
// board's history written out as a game.

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "Pgn.h"
#include "RandomGames.h"
#include "RecordedGame.h"
#include "RowName.h"

namespace {

pgn::Game ReadOne(const std::string& text) {
  pgn::FileResult file = pgn::ReadAll(text);
  EXPECT_EQ(file.Error.Text(), "");
  EXPECT_EQ(file.Games.size(), 1u);
  return file.Games.empty() ? pgn::Game{} : file.Games.front();
}

/// The history entry of the point `halfMoves` after the start of a game begun with white.
std::string PositionAt(const TChessGame& board, std::size_t halfMoves, bool startWhite) {
  const std::size_t index = halfMoves + (startWhite ? 0 : 1);
  const MoveInfo* entry = board.HistoryEntry(static_cast<int>(index / 2) + 1, index % 2 == 0);
  return entry == nullptr ? "(none)" : entry->Position;
}

std::string TextOf(const rules::Position& position) { return std::string(position.Board.data() + 1, 64); }

struct FiftyMoveCase {
  const char* name;
  const char* start;  // FEN, with its half-move clock
  const char* moves;
  bool drawn;
  const char* result;
};

// White: king e1, rook a1, pawn e2; black: king e8, and a knight on a5 to take.
const FiftyMoveCase kFiftyMoveCases[] = {
    {"QuietMoveAtNinetyNine", "4k3/8/8/n7/8/8/4P3/R3K3 w - - 99 80", "a1a2", true, "1/2-1/2"},
    {"BothSidesCount", "4k3/8/8/n7/8/8/4P3/R3K3 w - - 98 80", "a1a2 e8d8", true, "1/2-1/2"},
    {"OneShort", "4k3/8/8/n7/8/8/4P3/R3K3 w - - 98 80", "a1a2", false, "*"},
    {"PawnMoveStartsAfresh", "4k3/8/8/n7/8/8/4P3/R3K3 w - - 99 80", "e2e3", false, "*"},
    {"CaptureStartsAfresh", "4k3/8/8/n7/8/8/4P3/R3K3 w - - 99 80", "a1a5", false, "*"},
    {"MateOnTheHundredthHalfMoveIsMate", "6k1/5ppp/8/8/8/8/8/3R2K1 w - - 99 80", "d1d8", false, "1-0"},
};

class FiftyMoves : public ::testing::TestWithParam<FiftyMoveCase> {};

// The half-move clock of a game read from a file goes on counting on the board; the hundredth
// half-move without a capture or a pawn move draws, and nothing moves after it.
TEST_P(FiftyMoves, TheHundredthQuietHalfMoveDraws) {
  const FiftyMoveCase& c = GetParam();
  const pgn::Game game = ReadOne(std::string("[FEN \"") + c.start + "\"]\n\n*");
  TChessGame board;
  ASSERT_TRUE(board.LoadGame(game.Start.Position, game.Moves, game.Start.HalfMoveClock));
  int draws = 0;
  board.OnDraw = [&draws](TObject*) { ++draws; };
  board.OnMate = [](TObject*, Square, Square) {};
  ASSERT_TRUE(Play(board, c.moves));
  EXPECT_EQ(board.IsFiftyMoveDraw(), c.drawn);
  EXPECT_EQ(draws, c.drawn ? 1 : 0);
  if (c.drawn) {
    EXPECT_TRUE(board.GameOver());
    EXPECT_FALSE(board.HasLegalMove());
    EXPECT_FALSE(board.IsLegalMove(Square::E8, Square::E7)) << "a move after the draw";
  }
  EXPECT_EQ(pgn::RecordedGame(board).Result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Clock, FiftyMoves, ::testing::ValuesIn(kFiftyMoveCases), RowName());

// A game file whose moves reach the hundredth quiet half-move is drawn where it is opened, and
// stepping back undoes the draw.
TEST(FiftyMoves, AGameLoadedAtItsEndIsDrawnThereOnly) {
  const pgn::Game game = ReadOne("[FEN \"4k3/8/8/8/8/8/4P3/R3K3 w - - 97 80\"]\n\n80. Ra2 Kd8 81. Ra1 *");
  TChessGame board;
  ASSERT_TRUE(board.LoadGame(game.Start.Position, game.Moves, game.Start.HalfMoveClock));
  EXPECT_TRUE(board.IsFiftyMoveDraw());
  EXPECT_FALSE(board.HasLegalMove());
  ASSERT_TRUE(board.MoveBack());
  EXPECT_FALSE(board.IsFiftyMoveDraw());
  EXPECT_TRUE(board.IsLegalMove(Square::A2, Square::A3));
}

/// Random games loaded into a board and written from its history: the same game, every point
/// of it recorded, and the move list, stepping and the game's end as after playing it.
TEST(BoardGame, LoadedGamesAreRecordedWholeAndWrittenBackTheSame) {
  std::mt19937 random(5);
  const rules::Setup blackToMove = fen::Read("r3k2r/1P4P1/8/3pP3/8/8/1p4p1/R3K2R b KQkq - 0 1").Setup;
  for (int g = 0; g < 30; ++g) {
    const pgn::Game game = RandomGame(random, 120, g % 2 == 0 ? rules::Setup{} : blackToMove);
    TChessGame board;
    ASSERT_TRUE(board.LoadGame(game.Start.Position, game.Moves));
    for (std::size_t ply = 0; ply <= game.Moves.size(); ++ply)
      ASSERT_EQ(PositionAt(board, ply, game.Start.Position.WhiteToMove),
                TextOf(pgn::SetupAfter(game, ply).Position))
          << "game " << g << " point " << ply;
    const rules::Position end = pgn::SetupAfter(game, game.Moves.size()).Position;
    EXPECT_EQ(board.Position(), TextOf(end));
    EXPECT_EQ(board.WhiteToMove(), end.WhiteToMove);
    EXPECT_EQ(board.CastlingAllowed(), end.Castling);
    EXPECT_EQ(board.EnPassant(), end.EnPassant);
    EXPECT_EQ(pgn::CurrentHalfMove(board), game.Moves.size());

    const pgn::Game recorded = pgn::RecordedGame(board);
    EXPECT_EQ(recorded.Start.Position, game.Start.Position);
    ASSERT_EQ(recorded.Moves, game.Moves) << "game " << g;
    EXPECT_EQ(ReadOne(pgn::Write(recorded)).Moves, game.Moves);

    std::vector<std::string> list;
    board.GetMoveList(list);
    EXPECT_EQ(list.size(), game.Moves.size() + (game.Start.Position.WhiteToMove ? 0 : 1));
  }
}

TEST(BoardGame, AGameBegunWithBlackToMoveStepsBackOnlyToItsStart) {
  const pgn::Game game = ReadOne("[FEN \"8/8/8/8/8/5k2/p7/4K3 b - - 0 60\"]\n60... a1=Q+ 61. Kd2 *");
  TChessGame board;
  ASSERT_TRUE(board.LoadGame(game.Start.Position, game.Moves));
  EXPECT_EQ(board.CurrentMove(), 2);
  ASSERT_TRUE(board.MoveBack());
  ASSERT_TRUE(board.MoveBack());
  EXPECT_FALSE(board.WhiteToMove());
  EXPECT_FALSE(board.MoveBack());
  EXPECT_FALSE(board.GotoMove(1, true));
  EXPECT_FALSE(board.WhiteToMove());
  EXPECT_EQ(board.Position(), TextOf(game.Start.Position));
  EXPECT_EQ(pgn::CurrentHalfMove(board), 0u);
  // Play goes on from here as from any point.
  EXPECT_TRUE(board.MakeMove(Square::A2, Square::A1));
}

TEST(BoardGame, AGameThatPlayedOnAfterARepetitionLoadsWhole) {
  const pgn::Game game = ReadOne("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 *");
  TChessGame board;
  ASSERT_TRUE(board.LoadGame(game.Start.Position, game.Moves));
  EXPECT_EQ(pgn::RecordedGame(board).Moves.size(), 10u);
  // At the board itself the third occurrence still ends play.
  ASSERT_TRUE(board.GotoMove(5, true));
  EXPECT_FALSE(board.IsLegalMove(Square::E2, Square::E4));
}

TEST(BoardGame, AnIllegalGameChangesNothing) {
  TChessGame board;
  ASSERT_TRUE(Play(board, "e2e4 e7e5"));
  std::vector<std::string> before;
  board.GetMoveList(before);
  const std::vector<rules::Move> bad = {{Square::D2, Square::D4, 0}, {Square::D2, Square::D4, 0}};
  EXPECT_FALSE(board.LoadGame(rules::InitialPosition(), bad));
  const rules::Position promotion = fen::Read("8/4P3/8/8/8/8/k7/4K3 w - - 0 1").Setup.Position;
  EXPECT_FALSE(board.LoadGame(promotion, {{Square::E7, Square::E8, 'K'}}));
  std::vector<std::string> after;
  board.GetMoveList(after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(board.CurrentMove(), 2);
  EXPECT_TRUE(board.WhiteToMove());
}

TEST(BoardGame, APlayedGameIsWrittenWithItsPromotionsCastlingAndResult) {
  RecordingGame board;
  board.AssignAllEvents();
  board.PromoteTo = 'n';
  SetUpFen(board, "r3k3/7P/8/8/8/8/8/4K2R w Kq -");
  ASSERT_TRUE(Play(board, "e1g1 e8c8 h7h8"));
  pgn::Game game = pgn::RecordedGame(board);
  EXPECT_EQ(game.Result, "*");
  const std::string text = pgn::Write(game);
  EXPECT_NE(text.find("[FEN \"r3k3/7P/8/8/8/8/8/4K2R w Kq - 0 1\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("1. O-O O-O-O 2. h8=N"), std::string::npos) << text;

  TChessGame mate;
  ASSERT_TRUE(Play(mate, "f2f3 e7e5 g2g4 d8h4"));
  EXPECT_EQ(pgn::RecordedGame(mate).Result, "0-1");
  EXPECT_NE(pgn::Write(pgn::RecordedGame(mate)).find("2. g4 Qh4# 0-1"), std::string::npos);
}

TEST(BoardGame, AnOpenedGameKeepsItsTagsAndResultUntilItsMovesChange) {
  const pgn::Game opened = ReadOne(
      "[Event \"Torneio\"]\n[White \"Ana\"]\n[Black \"Rui\"]\n[Result \"1-0\"]\n"
      "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 4 30\"]\n30. e4 Kd7 1-0");
  TChessGame board;
  ASSERT_TRUE(board.LoadGame(opened.Start.Position, opened.Moves));
  pgn::Game recorded = pgn::RecordedGame(board, &opened);
  EXPECT_EQ(recorded.Tags, opened.Tags);
  EXPECT_EQ(recorded.Result, "1-0");
  EXPECT_EQ(recorded.Start.FullMoveNumber, 30);
  EXPECT_EQ(fen::Write(pgn::SetupAfter(recorded, 2)), "8/3k4/8/8/4P3/8/8/4K3 w - - 1 31");

  ASSERT_TRUE(board.MoveBack());
  ASSERT_TRUE(board.MakeMove(Square::E8, Square::E7));
  recorded = pgn::RecordedGame(board, &opened);
  EXPECT_EQ(pgn::TagValue(recorded.Tags, "White"), "Ana");
  EXPECT_EQ(recorded.Result, "*");

  // Another start is another game: nothing of the opened one is kept.
  board.NewGame();
  recorded = pgn::RecordedGame(board, &opened);
  EXPECT_TRUE(recorded.Tags.empty());
  EXPECT_EQ(recorded.Start, rules::Setup{});
}

}  // namespace
