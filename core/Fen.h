#pragma once
// Positions as one line of text in Forsyth-Edwards notation (FEN), the form every chess
// program exchanges them in: piece placement, side to move, castling rights, en passant
// square, the half-moves since the last capture or pawn move, and the move number.

#include <cstdint>
#include <string>
#include <string_view>

#include "Message.h"
#include "MoveRules.h"

namespace fen {

/// A position with the two counters that FEN carries besides it.
struct Setup {
  rules::Position Position = rules::InitialPosition();
  int HalfMoveClock = 0;   // half-moves since the last capture or pawn move
  int FullMoveNumber = 1;  // the number of the move the side to move is about to make
  bool operator==(const Setup&) const = default;
};

/// All six fields. The en passant square is written after every double step, as the board
/// keeps it, whether or not a pawn could take there.
std::string Write(const Setup& setup);

struct ReadResult {
  bool Ok = false;
  fen::Setup Setup;
  /// When not Ok: why, in words for the user (starting in lower case).
  Message Error;
  /// When not Ok: the text describes a position of another game (castling of Chess960).
  bool Variant = false;
};

/// Reads a FEN text with the usual leniency: blanks around it, missing castling, en passant
/// and counter fields. A position that cannot arise in play is refused with the reason.
ReadResult Read(std::string_view text);

/// Why a position cannot arise in play, the first reason found in this order (too much
/// material last).
enum class Impossibility : std::uint8_t {
  None,                   // it can
  KingCount,              // not exactly one king a side
  PawnOnEdge,             // a pawn on the first or last rank
  SideNotToMoveInCheck,   // the king of the side that just moved can be taken
  CastlingWithoutPieces,  // a castling right without its king and rook at home
  ImpossibleEnPassant,    // an en passant square no double step can have left
  TooManyPieces,          // more than 8 pawns or 16 pieces a side
};

Impossibility ImpossibilityKind(const rules::Position& position);

/// The castling rights whose king and rook stand on their home squares: the only rights a
/// position can hold.
CastleSet CastlingWithPieces(const rules::BoardArray& board);

/// Whether the position's en passant square can follow a double step of the side that just
/// moved: behind that side's pawn, with the squares it passed and came from empty. No square
/// always can.
bool EnPassantPossible(const rules::Position& position);

/// The reason a position cannot arise in play, for the user; no message when it can.
Message ImpossibilityOf(const rules::Position& position);

}  // namespace fen
