#pragma once
// The rules of moving, on a position that stands on its own: the board, the side to move, the
// castling rights and the en passant square. The game (TChessGame) judges its moves by them and
// adds the repetition rule that only its history knows; the game files replay whole games by
// them, without a game's events, drawing or history.

#include "BoardRules.h"

/// The 64-character position text of the initial position (rank 8 first, blanks for empty squares).
inline constexpr const char* kInitialPosition =
    "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

namespace rules {

/// Everything the legality of a move depends on, the game's history aside.
struct Position {
  BoardArray Board{};
  bool WhiteToMove = true;
  CastleSet Castling;
  Square EnPassant = Square::None;
  bool operator==(const Position&) const = default;
};

/// The initial position: white to move, all four castling rights, no en passant square.
Position InitialPosition();

/// A position with the two counters that travel with it: the value the board's snapshot, the
/// engine's entry, the UCI program and the game files exchange.
struct Setup {
  ::rules::Position Position = InitialPosition();
  int HalfMoveClock = 0;   // half-moves since the last capture or pawn move
  int FullMoveNumber = 1;  // the number of the move the side to move is about to make
  bool operator==(const Setup&) const = default;
};

/// A position holding a 64-character position text (filler "_"), with the other fields given.
Position PositionFromText(const char* text, std::size_t length, bool whiteToMove, CastleSet castling,
                          Square enPassant);

/// A move by its squares. Promotion is the letter a pawn reaching the last rank becomes, in
/// upper case ("Q", "R", "B" or "N"); 0 leaves the choice to the queen.
struct Move {
  Square From = Square::None;
  Square To = Square::None;
  char Promotion = 0;
  bool operator==(const Move&) const = default;
};

// The movement rule of the piece on `from`, its own king's safety aside; castling belongs to
// the king's rule.
bool ValidPawnMove(const Position& p, Square from, Square to);
bool ValidKnightMove(const Position& p, Square from, Square to);
bool ValidBishopMove(const Position& p, Square from, Square to);
bool ValidRookMove(const Position& p, Square from, Square to);
bool ValidQueenMove(const Position& p, Square from, Square to);
bool ValidKingMove(const Position& p, Square from, Square to);

/// Whether the side to move may move the piece on `from` to `to`: a piece of its own, a
/// target that is not, the piece's movement rule, and its own king not attacked afterwards.
/// A letter of a colour without a rule of its own may go to any such target.
bool IsLegal(const Position& p, Square from, Square to);

/// Whether the side to move has at least one legal move.
bool HasLegalMove(const Position& p);

/// Every square the piece on `from` could conceivably reach, written to `targets` (room for 64);
/// a superset of its legal targets. Returns how many.
int CandidateTargets(const Position& p, Square from, Square* targets);

/// Whether the move takes a pawn to the last rank.
bool IsPromotion(const Position& p, Square from, Square to);

/// The en passant square after the piece now standing on `to` came from `from`: the square a
/// pawn's double step passed over, whether or not an enemy pawn could take it; else None.
Square EnPassantAfter(const BoardArray& board, Square from, Square to);

/// The castling rights after a move from `from` to `to`: a move from a king's or a rook's home
/// square, or a capture on a rook's home square, gives up the castling it concerns.
CastleSet CastlingAfter(CastleSet castling, Square from, Square to);

/// The letter a promoting pawn becomes on `square`: the choice in upper case on rank 8, in
/// lower case on rank 1; anything but a letter gives a queen.
char PromotedLetter(char choice, Square square);

/// Whether both sides lack the material to mate, as the board judges it: the material values of
/// each side's pieces (MaterialValue) add up to less than 5.
bool LacksMatingMaterial(const BoardArray& board);

/// Makes a legal move with all it brings: the capture, en passant victim, promotion, castling
/// rook, new en passant square, castling rights and side to move.
void Play(Position& p, const Move& move);

}  // namespace rules
