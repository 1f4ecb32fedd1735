#pragma once
// Why a move of a reviewed game was bad, as facts the program checked: the kind of reason, the
// pieces and squares it concerns, the material it cost and the line that shows it. Only what a
// search found and the board confirms is said; where nothing specific holds, the reason is the
// plain comparison with the best move. The words are ReasonText's.

#include <cstdint>
#include <vector>

#include "MoveRules.h"

namespace reasons {

enum class Kind : std::uint8_t {
  AllowsMate,     // the opponent mates along Line
  MissesMate,     // Line, the best line, mated and the move let it go
  LosesMaterial,  // the reply line wins Material
  Hanging,        // ... by taking the piece on Target, which was insufficiently defended
  Fork,           // ... by the reply's piece attacking Target and Second at once
  Pin,            // ... by the reply pinning the piece on Target to a piece behind it
  CheckWins,      // ... by a check in reply, after which the piece on Target falls
  MissedGain,     // Line, the best line, won Material and the move did not
  Comparison,     // none of these: the best move and how much better it was
  // Why a suggested move is good (the hint's reasons): Line starts with it.
  Mates,          // Line mates
  Wins,           // Line wins Material
  ThreatensMate,  // after the move, Line (from the move's position, the mover to play again) mates
};

/// Material as chess players count a loss or a gain.
enum class Material : std::uint8_t { None, Pawn, Exchange, Piece, Rook, Queen };

struct Reason {
  Kind What = Kind::Comparison;
  Material Lost = Material::None;  // lost, or for MissedGain the gain missed
  int MateMoves = 0;               // AllowsMate, MissesMate
  int Centipawns = 0;              // Comparison: how much better the best move was; 0 unknown
  Square Target = Square::None;    // the piece concerned, on the board of Start (see Kind)
  char TargetPiece = 0;            // its letter
  Square Second = Square::None;    // Fork: the other piece attacked
  char SecondPiece = 0;
  /// Where Line begins: the position after the move for the opponent's lines (AllowsMate and
  /// the lost material), before it for the best lines (MissesMate, MissedGain, Comparison).
  rules::Setup Start;
  std::vector<rules::Move> Line;
  bool operator==(const Reason&) const = default;
};

/// Whether the reason names something specific (anything but the plain comparison).
constexpr bool Specific(Kind kind) { return kind != Kind::Comparison; }

}  // namespace reasons
