/*
 * Converts between moves and chess notation. Write builds the text of a legal move from the board
 * around it. Read works in two stages: Parse looks at the characters alone and fills a Pattern,
 * then the position is searched for the piece that fits. Both ask rules::IsLegal which pieces
 * count, so a piece that cannot legally go there neither needs telling apart nor makes a text
 * ambiguous.
 */
#include "San.h"

#include <algorithm>

#include "Coordinates.h"

namespace san {
namespace {

std::size_t Slot(Square s) { return static_cast<std::size_t>(SquareNumber(s)); }

char FileLetter(Square s) { return coord::SquareName(s)[0]; }
char RankDigit(Square s) { return coord::SquareName(s)[1]; }

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }
/// Whether c is one of the characters of `set`; a loop the compiler unrolls for a literal set.
constexpr bool OneOf(char c, std::string_view set) {
  for (const char s : set)
    if (c == s) return true;
  return false;
}

bool IsPromotionLetter(char c) { return OneOf(c, "QRBNqrbn"); }

/// What a move text says, before the position is asked which piece it means.
struct Pattern {
  char Piece = 'P';  // upper case
  bool PieceNamed = false;
  int File = 0;  // of departure, 0 when not given
  int Rank = 0;
  Square To = Square::None;
  char Promotion = 0;
  int Castle = 0;  // 1 king side, 2 queen side
};

// Loops because endings can be stacked: "exd6e.p.+" loses the "+", then the "e.p.", and leaves
// "exd6".
std::string_view WithoutSuffixes(std::string_view t) {
  for (;;) {
    if (!t.empty() && OneOf(t.back(), "+#!?"))
      t.remove_suffix(1);
    else if (t.size() > 4 && t.ends_with("e.p."))
      t.remove_suffix(4);
    else
      return t;
  }
}

/// 1 for "O-O", 2 for "O-O-O"; the letter may also be written as a zero or in lower case.
int CastleOf(std::string_view t) {
  if (t.size() != 3 && t.size() != 5) return 0;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i % 2 == 0 ? !OneOf(t[i], "O0o") : t[i] != '-') return 0;
  return t.size() == 3 ? 1 : 2;
}

// Eats the text from both ends: the piece letter in front, then promotion and target at the back;
// what is left must be the departure. "Ng1-f3" gives N, target f3, then file 7 and rank 1. A
// leftover character makes the text unreadable.
bool Parse(std::string_view t, Pattern& p) {
  t = WithoutSuffixes(t);
  p.Castle = CastleOf(t);
  if (p.Castle != 0) return true;
  if (!t.empty() && OneOf(t[0], "KQRBN")) {
    p.Piece = t[0];
    p.PieceNamed = true;
    t.remove_prefix(1);
  } else if (t.size() > 2 && OneOf(t[0], "nrqk")) {
    p.Piece = rules::UpperLetter(t[0]);  // piece letters in lower case: no file has these names
    p.PieceNamed = true;
    t.remove_prefix(1);
  }
  // The letter counts as a promotion only after "=" or a rank digit: in "e7e8q" the 'q' follows
  // '8', which leaves "e7e8".
  if (t.size() >= 3 && IsPromotionLetter(t.back()) && (t[t.size() - 2] == '=' || IsRank(t[t.size() - 2]))) {
    p.Promotion = rules::UpperLetter(t.back());
    t.remove_suffix(t[t.size() - 2] == '=' ? 2 : 1);
  }
  if (t.size() < 2 || !IsFile(t[t.size() - 2]) || !IsRank(t.back())) return false;
  p.To = coord::SquareNamed(t.substr(t.size() - 2));
  t.remove_suffix(2);
  if (!t.empty() && (t.back() == 'x' || t.back() == '-' || t.back() == ':')) t.remove_suffix(1);
  if (!t.empty() && IsFile(t.front())) {
    p.File = t.front() - 'a' + 1;
    t.remove_prefix(1);
  }
  if (!t.empty() && IsRank(t.front())) {
    p.Rank = t.front() - '0';
    t.remove_prefix(1);
  }
  return t.empty();
}

// Fills `move` before checking it, so its content means something only together with
// Reading::Legal.
Reading ReadCastling(const rules::Position& position, int castle, rules::Move& move) {
  move.From = position.WhiteToMove ? Square::E1 : Square::E8;
  move.To = SquareAt(castle == 1 ? 7 : 3, RankOf(move.From));
  const bool king = position.Board[Slot(move.From)] == (position.WhiteToMove ? 'K' : 'k');
  return king && rules::IsLegal(position, move.From, move.To) ? Reading::Legal : Reading::Illegal;
}

/// The file, rank or both that tell the move's piece from others of its kind reaching `to`.
std::string Disambiguation(const rules::Position& position, Square from, Square to) {
  const char piece = position.Board[Slot(from)];
  bool rival = false, sameFile = false, sameRank = false;
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square s = SquareFromNumber(n);
    if (s == from || position.Board[Slot(s)] != piece || !rules::IsLegal(position, s, to)) continue;
    rival = true;
    sameFile = sameFile || FileOf(s) == FileOf(from);
    sameRank = sameRank || RankOf(s) == RankOf(from);
  }
  if (!rival) return {};
  // Rooks on a1 and f1 that both reach d1 differ by file, giving "a" for Rad1; rooks on a1 and a5
  // that both reach a3 share the file, so the rank gives R1a3.
  if (!sameFile) return {FileLetter(from)};
  if (!sameRank) return {RankDigit(from)};
  return {FileLetter(from), RankDigit(from)};
}

/// "+" or "#" when the move leaves the other side's king attacked.
std::string CheckMark(const rules::Position& position, const rules::Move& move) {
  rules::Position after = position;
  rules::Play(after, move);
  const char king = after.WhiteToMove ? 'K' : 'k';
  // The search begins at slot 1 because squares are numbered from 1. Without that king on the
  // board there is no check to report.
  if (std::find(after.Board.begin() + 1, after.Board.end(), king) == after.Board.end()) return {};
  if (!rules::KingAttacked(after.Board, after.WhiteToMove)) return {};
  // Play has passed the turn to the opponent, so an attacked king without a legal reply is mate.
  return rules::HasLegalMove(after) ? "+" : "#";
}

}  // namespace

std::string Write(const rules::Position& position, const rules::Move& move) {
  const char piece = rules::UpperLetter(position.Board[Slot(move.From)]);
  const rules::CastlingForm* form = rules::CastlingFormFor(move.From, move.To);
  std::string text;
  // The form is looked up from the two squares alone, so the piece test is what rules out a rook
  // going from e1 to g1.
  if (piece == 'K' && form != nullptr) {
    text = FileOf(move.To) == 7 ? "O-O" : "O-O-O";
  } else {
    // En passant lands on an empty square, so the target alone would not show that capture.
    const bool capture =
        rules::ColorOfLetter(position.Board[Slot(move.To)]) >= 0 ||
        rules::EnPassantVictim(position.Board, move.From, move.To, position.EnPassant) != Square::None;
    if (piece == 'P') {
      if (capture) text = {FileLetter(move.From), 'x'};
    } else {
      text = piece + Disambiguation(position, move.From, move.To);
      if (capture) text += 'x';
    }
    text += coord::SquareName(move.To);
    if (rules::IsPromotion(position, move.From, move.To))
      text += {'=', rules::UpperLetter(rules::PromotedLetter(move.Promotion, move.To))};
  }
  return text + CheckMark(position, move);
}

Reading Read(const rules::Position& position, std::string_view text, rules::Move& move) {
  Pattern pattern;
  if (!Parse(text, pattern)) return Reading::Unreadable;
  if (pattern.Castle != 0) return ReadCastling(position, pattern.Castle, move);

  // The long form names the square of departure and may leave the piece out: the piece is
  // whatever stands there.
  if (pattern.File != 0 && pattern.Rank != 0 && !pattern.PieceNamed)
    pattern.Piece = rules::UpperLetter(position.Board[Slot(SquareAt(pattern.File, pattern.Rank))]);
  const char letter = position.WhiteToMove ? pattern.Piece : rules::LowerLetter(pattern.Piece);
  // Leaves out slot 0, so index 0 of the view is square 1: a knight on g1, square 63, is found at
  // index 62.
  const std::string_view squares(position.Board.data() + 1, kSquareCount);
  int found = 0;
  for (std::size_t at = squares.find(letter); at != std::string_view::npos;
       at = squares.find(letter, at + 1)) {
    const Square s = SquareFromNumber(static_cast<int>(at) + 1);
    if ((pattern.File != 0 && FileOf(s) != pattern.File) || (pattern.Rank != 0 && RankOf(s) != pattern.Rank))
      continue;
    if (!rules::IsLegal(position, s, pattern.To)) continue;
    // Counts on instead of stopping at the first match: with knights on b1 and f3, "Nd2" fits both
    // and is Ambiguous, while "Nbd2" leaves one.
    ++found;
    move.From = s;
  }
  if (found == 0) return Reading::Illegal;
  if (found > 1) return Reading::Ambiguous;
  move.To = pattern.To;
  const bool promotion = rules::IsPromotion(position, move.From, move.To);
  if (!promotion && pattern.Promotion != 0) return Reading::Illegal;
  // A named piece is kept, a missing one becomes a queen, and a move that does not promote clears
  // whatever `move` held.
  move.Promotion = promotion ? (pattern.Promotion != 0 ? pattern.Promotion : 'Q') : 0;
  return Reading::Legal;
}

}  // namespace san
