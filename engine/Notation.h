#pragma once
// Text forms around the engine: positions in Forsyth-Edwards notation, turned into the board
// component's form that the engine reads, and moves in coordinate notation ("e2e4", "e7e8q").

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine.h"
#include "Square.h"
#include "Types.h"

namespace engine {

/// A position as the board component holds it: the 66-character board array (filler, the
/// piece letters of squares 1..64, code 0), side to move, castling rights, en passant square.
struct PositionSetup {
  std::array<char, kBoardSize + 2> board{};
  bool whiteToMove = true;
  CastleSet castling;
  Square enPassant = Square::None;
};

/// The initial position with all castling rights.
PositionSetup StartPosition();

/// Reads the first four fields of a FEN text (placement, side, castling, en passant); the
/// move counters, if present, are checked for form only. On a malformed text returns nothing
/// and says why in `error`.
std::optional<PositionSetup> ParseFen(std::string_view fen, std::string& error);

/// A fresh engine on the heap (the object is too big for a thread's stack) with the FEN's
/// position copied in, ready for generation and search; nothing on a malformed text, with the
/// reason in `error`.
std::unique_ptr<TEngine> EngineAt(std::string_view fen, std::string& error);

/// Coordinate notation of a move: from, to and, for a promotion, the piece letter.
std::string MoveText(Move move);

}  // namespace engine
