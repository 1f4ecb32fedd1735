#pragma once
// The game as a UCI program is told it, and the program's move read back: the text forms of
// the thinking thread's conversation with a program of the user's choosing.

#include <cstdint>
#include <string>

#include "ChessGame.h"

/// A move to hand back to the board: its squares and, for a promotion, the piece letter.
struct ChosenMove {
  Square From = Square::None;
  Square To = Square::None;
  char Promotion = 0;  // 'q', 'r', 'b' or 'n'; 0 when the move promotes nothing
};

/// The "position" command of the game's point `point` (copied from `game`): the moves from the
/// initial position ("startpos") or from the FEN the game began at, so the program knows the
/// positions that would repeat; the point's own FEN alone when the history does not lead there.
/// User-interface thread (the history is read).
std::string UciPositionCommand(const TChessGame& game, const PositionSnapshot& point);

enum class MoveReading : std::uint8_t { Legal, Illegal, Malformed };

/// Reads a move in coordinate notation ("e2e4", "e7e8q") and judges it in `point`; any thread.
MoveReading ReadUciMove(const std::string& text, const PositionSnapshot& point, ChosenMove& move);
