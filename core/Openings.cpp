// The opening table: rows read into positions once, looked up by position afterwards.

#include "Openings.h"

#include "San.h"

namespace openings {
namespace {

/// The next field of a row up to a tab (or the rest of the row); `row` keeps what follows.
std::string_view TakeField(std::string_view& row) {
  // On the last field `find` gives npos, so `substr` takes all that is left and `row` becomes
  // empty. A further call then returns an empty field, which is how a row with too few tabs
  // reaches the form check in AddRow.
  const std::size_t tab = row.find('\t');
  const std::string_view field = row.substr(0, tab);
  row = tab == std::string_view::npos ? std::string_view{} : row.substr(tab + 1);
  return field;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// "1." and "12..." are move numbers, not moves.
bool IsMoveNumber(std::string_view word) { return !word.empty() && word.back() == '.'; }

}  // namespace

// A name without a colon is its own family: npos makes `substr` return all of it.
std::string_view Family(std::string_view name) { return name.substr(0, name.find(':')); }

std::string PositionKey(const rules::Position& position) {
  std::string key(position.Board.begin() + 1, position.Board.begin() + 1 + kSquareCount);
  key += position.WhiteToMove ? 'w' : 'b';
  key += static_cast<char>('A' + position.Castling.Bits());
  // 1. d4 e6 2. e4 leaves e3 as the en passant square and 1. e4 e6 2. d4 leaves d3, on the same
  // board. No black pawn can take on either, so both keys end in "-" and the two orders meet.
  const bool takeable =
      position.EnPassant != Square::None &&
      rules::EnPassantCapturePossible(position.Board, position.WhiteToMove, position.EnPassant);
  key += static_cast<char>(takeable ? SquareNumber(position.EnPassant) + '0' : '-');
  return key;
}

bool Book::AddTable(std::string_view table, std::string& error) {
  PositionsAfter afterMoves;
  int number = 0;
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view row = table.substr(0, end);
    table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
    // Counted before the skip below, so the number in an error is the row's place in the table,
    // heading and blank rows included.
    ++number;
    if (row.find_first_not_of(" \t\r") == std::string_view::npos || row.starts_with("eco\t")) continue;
    if (!AddRow(row, afterMoves, error)) {
      error.insert(0, "row " + std::to_string(number) + ": ");
      return false;
    }
  }
  return true;
}

bool Book::AddRow(std::string_view row, PositionsAfter& afterMoves, std::string& error) {
  const std::string_view eco = TakeField(row);
  const std::string_view name = TakeField(row);
  // The loop below splits at spaces only, so a "\r" from a CR LF table, if not trimmed here, would
  // cling to the last move.
  std::string_view moves = TakeField(row);
  while (!moves.empty() && IsBlank(moves.back())) moves.remove_suffix(1);
  if (eco.size() != 3 || name.empty() || moves.empty()) {
    error = "not \"eco<TAB>name<TAB>moves\"";
    return false;
  }

  rules::Position position = rules::InitialPosition();
  std::size_t at = 0;
  while (at < moves.size()) {
    const std::size_t start = moves.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // The last word has no space after it; the minimum turns npos into the end of the text, which
    // also ends the loop.
    const std::size_t stop = std::min(moves.find(' ', start), moves.size());
    const std::string_view word = moves.substr(start, stop - start);
    at = stop;
    if (IsMoveNumber(word)) continue;

    // The key is the row's text up to this word, numbers included: "1. e4", then "1. e4 c5". A hit
    // skips the insert into `onLines_`, since the row that stored the entry made it.
    const std::string line(moves.substr(0, stop));
    if (const auto known = afterMoves.find(line); known != afterMoves.end()) {
      position = known->second;
      continue;
    }
    rules::Move move;
    if (san::Read(position, word, move) != san::Reading::Legal) {
      std::string why(1, '"');
      why.append(word).append("\" is not a legal move of ").append(name);
      error = std::move(why);
      return false;
    }
    rules::Play(position, move);
    afterMoves.emplace(line, position);
    onLines_.insert(PositionKey(position));
  }
  // Reached only when every move was read; `try_emplace` leaves an earlier name in place, from a
  // previous table too.
  byPosition_.try_emplace(PositionKey(position), Opening{std::string(eco), std::string(name)});
  return true;
}

const Opening* Book::Find(const rules::Position& position) const {
  // The pointer returned stays good while tables are added, as an unordered_map does not move its
  // elements when it grows.
  const auto found = byPosition_.find(PositionKey(position));
  return found == byPosition_.end() ? nullptr : &found->second;
}

bool Book::OnLine(const rules::Position& position) const { return onLines_.contains(PositionKey(position)); }

const Opening* Book::Deepest(std::span<const rules::Position> positions) const {
  for (auto p = positions.rbegin(); p != positions.rend(); ++p)
    if (const Opening* named = Find(*p)) return named;
  return nullptr;
}

const Opening* Book::Deepest(const TChessGame& game) const {
  const std::string shown = game.Position();
  rules::Position position = rules::PositionFromText(shown.data(), shown.size(), game.WhiteToMove(),
                                                     game.CastlingAllowed(), game.EnPassant());
  int moveNumber = game.CurrentMove();
  bool whiteToMove = game.WhiteToMove();
  for (;;) {
    if (const Opening* named = Find(position)) return named;
    // The point before: black's move of the same number, or white's of the one before.
    if (whiteToMove) --moveNumber;
    whiteToMove = !whiteToMove;
    // With white to move at move 3, this asks for black's move 2, then white's move 2. Each entry
    // is taken as the position before its move, so the mover is the side to move.
    const MoveInfo* earlier = game.HistoryEntry(moveNumber, whiteToMove);
    if (earlier == nullptr) return nullptr;
    position = rules::PositionFromText(earlier->Position.data(), earlier->Position.size(), whiteToMove,
                                       earlier->Castling, earlier->EnPassant);
  }
}

}  // namespace openings
