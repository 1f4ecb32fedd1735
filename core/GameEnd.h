#pragma once
// How a game ended: by the rules (mate, stalemate, too little material to mate, a position
// standing for the third time, fifty moves without a capture or a pawn move) or off the board
// (time, resignation, a draw agreed), with the result each gives.

#include <cstdint>
#include <string>

#include "ChessGame.h"

namespace gameend {

enum class Termination : std::uint8_t {
  None,
  Checkmate,
  Stalemate,
  NoMatingMaterial,
  Repetition,
  FiftyMoves,
  TimeForfeit,
  Resignation,
  DrawAgreed,
};

struct GameEnd {
  Termination How = Termination::None;
  std::string Result = "*";  // as a game file writes it: "1-0", "0-1", "1/2-1/2"
  bool Over() const { return How != Termination::None; }
  bool operator==(const GameEnd&) const = default;
};

/// How the rules end a game in `position`, where its history draws it when `repeated` (the
/// position stands there for the third time) or `fiftyMoves`; not over where it goes on. Mate
/// comes first: a move that mates wins even on the fiftieth move.
GameEnd ByRules(const rules::Position& position, bool repeated, bool fiftyMoves);
/// The same at the point the board shows.
GameEnd AtShownPoint(const TChessGame& board);
/// The same at the end of the board's game (its last recorded point, or the board itself
/// while it shows that point).
GameEnd AtHistoryEnd(const TChessGame& board);

/// A result as the move list writes it: "1-0", "0-1", "½-½".
std::string ResultSign(const std::string& result);

}  // namespace gameend
