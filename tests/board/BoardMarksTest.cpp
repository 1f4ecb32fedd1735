// The square marks of the board's playing aids, read from its pixels beside a board that
// never had them: switched off they leave nothing behind, switched on they mark the last
// move and a king in check and nothing else.

#include <gtest/gtest.h>

#include <utility>

#include "BoardTestSupport.h"
#include "RowName.h"
#include "WoodLook.h"

namespace {

using Moves = std::initializer_list<std::pair<Square, Square>>;

// ASSERT_TRUE leaves this helper alone, not the calling test: after a refused move the failure is
// recorded, the remaining moves are skipped and the caller carries on.
void Play(TChessBrd& board, Moves moves) {
  for (const auto& [from, to] : moves) ASSERT_TRUE(board.MakeMove(from, to));
}

void SetMarks(TChessBrd& board, bool on) {
  board.SetHighlightLastMove(on);
  board.SetHighlightCheck(on);
  board.SetShowLegalTargets(on);
}

struct Look {
  const char* name;
  StandardSet pieces;
  bool wood;
  bool coordinates;
  bool lines;
  bool whiteOnTop;
};

// Both boards of a comparison must go through this with the same look, so that the marks are the
// sole difference between them. Animation is off because the images are compared straight after
// the moves.
void Dress(TChessBrd& board, const Look& look) {
  board.SetAnimateMoves(false);
  board.SetStandardSize(look.pieces);
  if (look.wood) UseWoodLook(board);
  using enum DisplayCoords;
  board.SetDisplayCoords(look.coordinates ? CoordSet{West, North, East, South} : CoordSet{});
  board.SetBoardLines(look.lines);
  board.SetWhiteOnTop(look.whiteOnTop);
}

class SwitchedOff : public ::testing::TestWithParam<Look> {};

// Both boards play the same game, one of them with the marks on, and must end with equal pixels
// once the marks are off: first after a full repaint, then after partial redraws, where a stale
// tint would survive.
TEST_P(SwitchedOff, TheMarksLeaveThePixelsOfABoardThatNeverHadThem) {
  TChessBrd plain(nullptr, true);
  TChessBrd marked(nullptr, true);
  Dress(plain, GetParam());
  Dress(marked, GetParam());
  SetMarks(marked, true);
  // These moves open the diagonal from h4 to e1, so that the queen's move further down gives check
  // to the white king.
  Play(plain, {{Square::F2, Square::F3}, {Square::E7, Square::E5}, {Square::G2, Square::G4}});
  Play(marked, {{Square::F2, Square::F3}, {Square::E7, Square::E5}, {Square::G2, Square::G4}});

  // The plain board needs a full paint as well: a move draws the grid lines over the pieces, a
  // full paint the other way round, so with lines on the two images would differ for that reason
  // alone.
  SetMarks(marked, false);  // repaints the whole board
  plain.Paint();
  EXPECT_EQ(marked.Image(), plain.Image());

  // A check, a step back and forward: partial redraws only.
  for (TChessBrd* board : {&plain, &marked}) {
    // The marks are off by now, so neither the move, the check nor the steps may tint anything.
    Play(*board, {{Square::D8, Square::H4}});
    board->MoveBack();
    board->MoveForward();
  }
  EXPECT_EQ(marked.Image(), plain.Image());
}

// Together the rows have wood, coordinates and lines on and off and the board both ways up, with a
// different piece set in each.
const Look kLooks[] = {
    {"Defaults", StandardSet::Size40, false, false, false, false},
    {"WoodAndThreeDimensions", StandardSet::SizeVelmor40, true, false, false, false},
    {"SmallPiecesCoordinatesLines", StandardSet::SizeCm36, true, true, true, false},
    {"LargePiecesWhiteOnTop", StandardSet::Size80, false, true, true, true},
};
INSTANTIATE_TEST_SUITE_P(Looks, SwitchedOff, ::testing::ValuesIn(kLooks), RowName());

class SwitchedOn : public ::testing::TestWithParam<bool> {};

// The expected sets name every square that may differ from the unmarked board, so a missing tint
// and one left behind from an earlier move both fail.
TEST_P(SwitchedOn, TheLastMoveAndACheckedKingAreTintedAndFollowTheSteps) {
  TChessBrd plain(nullptr, true);
  TChessBrd marked(nullptr, true);
  for (TChessBrd* board : {&plain, &marked}) {
    board->SetAnimateMoves(false);
    board->SetWhiteOnTop(GetParam());
  }
  marked.SetHighlightLastMove(true);
  marked.SetHighlightCheck(true);
  // The lambda captures by reference and fetches both images anew, so each call compares the
  // boards as they are at that moment.
  const auto differing = [&] { return DifferingSquares(plain, plain.Image(), marked.Image()); };
  EXPECT_TRUE(differing().empty());

  for (TChessBrd* board : {&plain, &marked}) Play(*board, {{Square::E2, Square::E4}});
  EXPECT_EQ(differing(), (std::set<Square>{Square::E2, Square::E4}));

  for (TChessBrd* board : {&plain, &marked})
    Play(*board, {{Square::F7, Square::F6}, {Square::D1, Square::H5}});
  // With the pawn gone from f7 the queen on h5 checks the king, so e8 joins the two squares of the
  // move. The tints on e2 and e4 must be gone.
  EXPECT_EQ(differing(), (std::set<Square>{Square::D1, Square::H5, Square::E8}));

  for (TChessBrd* board : {&plain, &marked}) board->MoveBack();
  // One step back, the last move is the pawn's again and the check no longer exists, so e8 loses
  // its tint together with d1 and h5.
  EXPECT_EQ(differing(), (std::set<Square>{Square::F7, Square::F6}));

  for (TChessBrd* board : {&plain, &marked}) board->MoveForward();
  EXPECT_EQ(differing(), (std::set<Square>{Square::D1, Square::H5, Square::E8}));

  // A position written over the game is not the result of the last recorded move.
  for (TChessBrd* board : {&plain, &marked}) board->SetPosition(kInitialPosition);
  EXPECT_TRUE(differing().empty());
}

INSTANTIATE_TEST_SUITE_P(Orientations, SwitchedOn, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "WhiteOnTop" : "WhiteAtTheBottom"; });

}  // namespace
