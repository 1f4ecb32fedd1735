#pragma once
// Moves as chess players write them: standard algebraic notation (SAN) with English piece
// letters ("Nf3", "exd5", "Rad1", "e8=Q+", "O-O-O#"), and on reading also the long form some
// tools write ("e2e4", "e7e8q", "Ng1-f3").

#include <string>
#include <string_view>

#include "MoveRules.h"

namespace san {

/// The SAN of a legal move in the position: the piece letter, the file, rank or square of
/// departure when another piece of the same kind could reach the same square (file first,
/// then rank, then both), "x" for a capture, "=Q" for a promotion, "O-O" and "O-O-O" for
/// castling, and "+" or "#" when the move checks or mates.
std::string Write(const rules::Position& position, const rules::Move& move);

enum class Reading {
  Legal,       // `move` holds the move
  Illegal,     // no piece of the side to move can make it
  Ambiguous,   // more than one piece could make it
  Unreadable,  // not a move in any notation read here
};

/// Reads a move written in SAN or long algebraic form. Check and mate marks, "!" and "?"
/// suffixes, "e.p." and castling written with zeros are accepted; a pawn reaching the last
/// rank without a named piece becomes a queen.
Reading Read(const rules::Position& position, std::string_view text, rules::Move& move);

}  // namespace san
