// The position being set up: it holds only the castling rights and the en passant square its
// pieces allow, whatever is asked of it, and keeps to that as pieces move on and off.

#include <gtest/gtest.h>

#include "EditedPosition.h"

namespace {

TEditedPosition From(const char* text) {
  const fen::ReadResult read = fen::Read(text);
  EXPECT_TRUE(read.Ok) << text;
  return TEditedPosition(read.Setup);
}

TEST(EditedPosition, CastlingRightsFollowTheKingAndRooks) {
  TEditedPosition edited = From("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  EXPECT_EQ(edited.Position().Castling.Bits(), edited.OfferedCastling().Bits());

  edited.Place(Square::H1, ' ');  // the rook leaves: its right goes with it, and stays gone
  EXPECT_FALSE(edited.Position().Castling.Contains(CanStillCastle::WhiteKingSide));
  edited.SetCastling(CanStillCastle::WhiteKingSide, true);
  EXPECT_FALSE(edited.Position().Castling.Contains(CanStillCastle::WhiteKingSide));
  edited.Place(Square::H1, 'R');  // back home: offered again, but not given back unasked
  EXPECT_TRUE(edited.OfferedCastling().Contains(CanStillCastle::WhiteKingSide));
  EXPECT_FALSE(edited.Position().Castling.Contains(CanStillCastle::WhiteKingSide));
  edited.SetCastling(CanStillCastle::WhiteKingSide, true);
  EXPECT_TRUE(edited.Position().Castling.Contains(CanStillCastle::WhiteKingSide));

  edited.Place(Square::E8, ' ');  // the black king leaves: both black rights go
  EXPECT_FALSE(edited.Position().Castling.Contains(CanStillCastle::BlackKingSide));
  EXPECT_FALSE(edited.Position().Castling.Contains(CanStillCastle::BlackQueenSide));
}

TEST(EditedPosition, EnPassantOnlyWhereACaptureCanBeMade) {
  // Black has just played d7-d5 beside the white pawn on e5.
  TEditedPosition edited = From("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  EXPECT_EQ(edited.OfferedEnPassant(), std::vector<Square>{Square::D6});
  EXPECT_EQ(edited.Position().EnPassant, Square::D6);

  edited.SetEnPassant(Square::F6);  // no pawn stands there to have made the double step
  EXPECT_EQ(edited.Position().EnPassant, Square::D6);
  edited.SetWhiteToMove(false);  // black to move: no white double step left d6 behind
  EXPECT_EQ(edited.Position().EnPassant, Square::None);
  EXPECT_TRUE(edited.OfferedEnPassant().empty());

  edited.SetWhiteToMove(true);
  edited.SetEnPassant(Square::D6);
  edited.Place(Square::E5, ' ');  // the capturing pawn leaves: the square goes too
  EXPECT_EQ(edited.Position().EnPassant, Square::None);
}

TEST(EditedPosition, RefusesWhatIsNoPieceAndClampsTheMoveNumber) {
  TEditedPosition edited;
  const std::string before = edited.Text();
  edited.Place(Square::E4, 'x');
  edited.Place(Square::None, 'Q');
  EXPECT_EQ(edited.Text(), before);
  edited.Place(Square::E4, 'q');
  EXPECT_EQ(edited.PieceAt(Square::E4), 'q');
  EXPECT_EQ(edited.PieceAt(Square::None), ' ');

  edited.SetMoveNumber(0);
  EXPECT_EQ(edited.Setup().FullMoveNumber, 1);
  edited.SetMoveNumber(-7);
  EXPECT_EQ(edited.Setup().FullMoveNumber, 1);

  edited.Clear();
  EXPECT_EQ(edited.Text(), std::string(64, ' '));
  EXPECT_EQ(edited.Position().Castling.Bits(), 0);
}

}  // namespace
