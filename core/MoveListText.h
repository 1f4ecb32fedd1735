#pragma once
// The lines of the move list in the notation the player chose: the board's own coordinates
// ("1. E2-E4"), or algebraic notation with the letters of a language or figurines ("1. Cf3").
// One line per half-move in every notation, so a line stands for the same point whichever is
// shown; moves are numbered from the game's first move number. What was written about a move
// follows it on its line: its marks, its comment in braces and its variations in parentheses.

#include <optional>
#include <string>
#include <vector>

#include "ChessGame.h"
#include "LocalizedSan.h"
#include "Pgn.h"

namespace movetext {

/// `letters`: nothing for the board's coordinates, else algebraic notation with those letters.
/// A game begun with black to move opens with "80. …" in algebraic notation. `opened` is the
/// game the board's game was opened from (or nullptr), whose notes it shows.
std::vector<std::string> Lines(const TChessGame& board, std::optional<san::Letters> letters,
                               int firstMoveNumber, const pgn::Game* opened = nullptr);

/// A half-move as the list lays it out in algebraic notation, beside the other of its pair:
/// its move, its marks apart so each may be coloured, the clock the game's file gave after it,
/// and what was written about it as plain text, shown under it.
struct HalfMove {
  int Number = 1;
  bool White = true;
  std::string Move;                // "e4"; "…" for the white move of a game begun with black
  std::vector<std::string> Marks;  // "!", "?!", "±" as GlyphSign writes them
  std::string Clock;               // "0:04:51"; empty without one
  std::string Notes;               // "comentário (1... c5 2. Cf3)": comments without braces
  /// "1. e4" or "1... c5": the move as it is read out on its own.
  std::string Named() const;
};

/// The half-moves of Lines in algebraic notation, in the same order, one per line.
std::vector<HalfMove> HalfMoves(const TChessGame& board, san::Letters letters, int firstMoveNumber,
                                const pgn::Game* opened = nullptr);

/// A glyph as the list shows it: "!?", "±"; "$n" for one without a sign of its own.
std::string GlyphSign(int glyph);

/// A move's notes as its line shows them after the move: " !? {comentário} (1... c5 2. Cf3)";
/// empty when it has none. `before` is the position the move was made in, `number` its number.
std::string NotesText(const pgn::MoveNotes& notes, const rules::Position& before, int number,
                      std::optional<san::Letters> letters);

}  // namespace movetext
