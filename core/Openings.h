#pragma once
// The names players know openings by: a table of named lines (ECO code, English name, the moves
// in SAN), looked up by the position a game has reached rather than by its move order, so that a
// game that transposes into a named line is named too.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "ChessGame.h"
#include "MoveRules.h"

namespace openings {

struct Opening {
  std::string Eco;   // "B50"
  std::string Name;  // "Sicilian Defense: Modern Variations", family before the colon
  bool operator==(const Opening&) const = default;
};

/// The family of a name: the part before the first colon ("Sicilian Defense").
std::string_view Family(std::string_view name);

class Book {
 public:
  /// Adds the named lines of one table: a line a row, "eco<TAB>name<TAB>moves", the moves
  /// written as "1. e4 c5 2. Nf3". A heading row and blank rows are passed over. Returns false,
  /// with the row's number and why in `error`, at the first row that is not of that form or
  /// whose moves are not legal; the rows before it stay in the book.
  bool AddTable(std::string_view table, std::string& error);

  /// The opening named at this position, or nullptr. When several lines end in the same
  /// position, the first one added names it.
  const Opening* Find(const rules::Position& position) const;

  /// The name of the deepest named position among `positions` (the game from its start to the
  /// point shown): the last one that has a name, or nullptr when none has.
  const Opening* Deepest(std::span<const rules::Position> positions) const;

  /// The name of the deepest named position of the game on a board, from its start to the
  /// point it shows (stepping back through a game names the position shown).
  const Opening* Deepest(const TChessGame& game) const;

  /// Whether the position lies on one of the named lines, at its end or on the way there: a
  /// move into such a position follows a line players know.
  bool OnLine(const rules::Position& position) const;

  std::size_t Size() const { return byPosition_.size(); }
  bool Empty() const { return byPosition_.empty(); }

 private:
  // The position after each move sequence already read ("1. e4 c5 2. Nf3"): the named lines
  // share their beginnings, so most rows only play their last move or two.
  using PositionsAfter = std::unordered_map<std::string, rules::Position>;
  bool AddRow(std::string_view row, PositionsAfter& afterMoves, std::string& error);

  std::unordered_map<std::string, Opening> byPosition_;
  std::unordered_set<std::string> onLines_;  // keys of every position the lines pass through
};

/// What positions are compared by: the pieces, the side to move, the castling rights, and the
/// en passant square only when a pawn can really take there.
std::string PositionKey(const rules::Position& position);

}  // namespace openings
