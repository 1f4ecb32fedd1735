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

/// All six fields. The en passant square is written after every double step, as the board
/// keeps it, whether or not a pawn could take there.
std::string Write(const rules::Setup& setup);

/// What is wrong with a FEN text, for each reader to word in its own language.
enum class Fault : std::uint8_t {
  None,
  Empty,             // no field at all
  TooManyFields,     // more than six
  UnknownCharacter,  // in the placement (Field is the character)
  PlacementShape,    // not 8 ranks of 8 squares
  SideToMove,        // neither w nor b
  Castling,          // a castling field of other letters
  Chess960Castling,  // rook files in the castling field: a position of another game
  EnPassantSquare,   // not a square on rank 3 or 6
  HalfMoveClock,     // not a count
  MoveNumber,        // not a count
  Impossible,        // well formed, but the position cannot arise in play (see Impossibility)
};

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

struct ReadResult {
  bool Ok = false;
  /// The position read; after an Impossible fault it is complete all the same.
  rules::Setup Setup;
  Fault Kind = Fault::None;
  Impossibility Impossible = Impossibility::None;  // after an Impossible fault: the reason
  std::string Field;                               // the offending field or character, as written
  /// When not Ok: why, in words for the user (starting in lower case).
  Message Error;
  /// When not Ok: the text describes a position of another game (castling of Chess960).
  bool Variant = false;
};

/// Reads a FEN text with the usual leniency: blanks around it, missing castling, en passant
/// and counter fields. A position that cannot arise in play is refused with the reason.
ReadResult Read(std::string_view text);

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
