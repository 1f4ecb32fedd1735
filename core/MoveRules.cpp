/*
 * Decides which moves the rules of chess allow in a position and applies a move to one. IsLegal
 * first checks whose piece it is, then asks the rule for that piece, and last rejects a move that
 * leaves the mover's king attacked. HasLegalMove feeds it the candidate squares of each piece
 * until one passes. Play changes the position without asking any of this. Nothing is kept between
 * calls: all state is in the Position passed in.
 */
#include "MoveRules.h"

#include <cstdlib>

namespace rules {
namespace {

constexpr bool OnBoard(Square s) { return SquareNumber(s) >= 1 && SquareNumber(s) <= kSquareCount; }

std::size_t Slot(Square s) { return static_cast<std::size_t>(SquareNumber(s)); }
char At(const Position& p, Square s) { return p.Board[Slot(s)]; }
// An empty square and one off the board both give -1, so callers can compare colours without a
// bounds test of their own.
int ColorAt(const Position& p, Square s) { return OnBoard(s) ? ColorOfLetter(At(p, s)) : -1; }

int FileDistance(Square a, Square b) { return std::abs(FileOf(a) - FileOf(b)); }
int RankDistance(Square a, Square b) { return std::abs(RankOf(a) - RankOf(b)); }

// Walks each line outward from `from` until it meets the target, a piece or the edge. The target
// is tested before the blocking rule, so an enemy piece on it can be taken; an own piece there
// fails that test and ends the line.
bool SlidesTo(const Position& p, Square from, Square to, bool diagonal, bool straight) {
  const int mover = ColorAt(p, from);
  const auto reaches = [&](const auto& directions) {
    for (const Step d : directions) {
      for (int k = 1; k <= 7; ++k) {
        const Square s = SquareAt(FileOf(from) + k * d.File, RankOf(from) + k * d.Rank);
        if (s == Square::None) break;
        if (s == to && ColorAt(p, s) != mover) return true;
        if (ColorAt(p, s) != -1) break;  // any piece ends the line
      }
    }
    return false;
  };
  return OnBoard(from) && ((diagonal && reaches(kDiagonals)) || (straight && reaches(kStraights)));
}

bool CastlingIsPossible(const Position& p, Square from, Square to) {
  const CastlingForm* form = CastlingFormFor(from, to);
  // The right alone is not enough: the rook must also be standing on its starting square.
  if (form == nullptr || !p.Castling.Contains(form->Right) || At(p, form->RookFrom) != form->Rook)
    return false;
  // An entry of Square::None names no square and is skipped.
  for (const Square s : form->MustBeEmpty)
    if (s != Square::None && At(p, s) != ' ') return false;
  const bool white = form->King == 'K';
  // The king is tried on each listed square in turn, because it may not castle through an attacked
  // square.
  for (const Square s : form->NotAttacked)
    if (KingAttackedAfter(p.Board, from, s, p.EnPassant, white)) return false;
  return true;
}

}  // namespace

Position InitialPosition() {
  return PositionFromText(kInitialPosition, kSquareCount, true, CastleSet::All(), Square::None);
}

Position PositionFromText(const char* text, std::size_t length, bool whiteToMove, CastleSet castling,
                          Square enPassant) {
  return Position{BoardFromText(text, length), whiteToMove, castling, enPassant};
}

bool ValidPawnMove(const Position& p, Square from, Square to) {
  const int mover = ColorAt(p, from);
  if (mover < 0 || !OnBoard(to)) return false;
  const int forward = mover == 1 ? 1 : -1;
  const int df = FileDistance(from, to);
  if (RankOf(to) == RankOf(from) + forward) {
    if (df == 0) return At(p, to) == ' ';
    // A diagonal step needs an enemy piece or a pawn to take en passant. Colours are 1 and 0, so 1
    // - mover is the other side, and the -1 of an empty square never matches it.
    if (df == 1)
      return ColorAt(p, to) == 1 - mover || EnPassantVictim(p.Board, from, to, p.EnPassant) != Square::None;
    return false;
  }
  const int startRank = mover == 1 ? 2 : 7;
  // The mean of the two numbers is the square passed over: e3 for e2-e4. It stays within the board
  // for any two squares on it, so it can be worked out before the ranks and files are checked.
  const Square passed = SquareFromNumber((SquareNumber(from) + SquareNumber(to)) / 2);
  return RankOf(from) == startRank && RankOf(to) == startRank + 2 * forward && df == 0 && At(p, to) == ' ' &&
         At(p, passed) == ' ';
}

// A knight jumps, so the position is not consulted. Unlike the sliding rules, this one and the
// king's single step accept a target holding an own piece; IsLegal refuses it beforehand.
bool ValidKnightMove(const Position&, Square from, Square to) {
  const int df = FileDistance(from, to), dr = RankDistance(from, to);
  return OnBoard(to) && ((df == 2 && dr == 1) || (df == 1 && dr == 2));
}

bool ValidBishopMove(const Position& p, Square from, Square to) { return SlidesTo(p, from, to, true, false); }

bool ValidRookMove(const Position& p, Square from, Square to) { return SlidesTo(p, from, to, false, true); }

bool ValidQueenMove(const Position& p, Square from, Square to) { return SlidesTo(p, from, to, true, true); }

bool ValidKingMove(const Position& p, Square from, Square to) {
  if (FileDistance(from, to) <= 1 && RankDistance(from, to) <= 1) return OnBoard(to);
  return CastlingIsPossible(p, from, to);
}

bool IsLegal(const Position& p, Square from, Square to) {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  const int mover = ColorAt(p, from);
  if (mover != (p.WhiteToMove ? 1 : 0)) return false;
  if (mover == ColorAt(p, to)) return false;  // own piece on the target, or from == to
  bool moves = true;                          // a letter with a colour but no rule of its own may go anywhere
  switch (LowerLetter(At(p, from))) {
    case 'p':
      moves = ValidPawnMove(p, from, to);
      break;
    case 'n':
      moves = ValidKnightMove(p, from, to);
      break;
    case 'b':
      moves = ValidBishopMove(p, from, to);
      break;
    case 'r':
      moves = ValidRookMove(p, from, to);
      break;
    case 'q':
      moves = ValidQueenMove(p, from, to);
      break;
    case 'k':
      moves = ValidKingMove(p, from, to);
      break;
    default:
      break;
  }
  // This last test covers a pinned piece leaving its line, a check left unanswered and a king
  // stepping onto an attacked square.
  return moves && !KingAttackedAfter(p.Board, from, to, p.EnPassant, mover == 1);
}

// Lists squares worth trying, not legal moves: IsLegal must still judge each one. `from` must be
// on the board, and `targets` needs room for kSquareCount squares, which the default case can
// fill.
int CandidateTargets(const Position& p, Square from, Square* targets) {
  int count = 0;
  const auto add = [&](Square s) {
    if (s != Square::None) targets[count++] = s;
  };
  const int f = FileOf(from), r = RankOf(from);
  const auto addSlides = [&](const auto& directions) {
    for (const Step d : directions) {
      for (int k = 1; k <= 7; ++k) {
        const Square s = SquareAt(f + k * d.File, r + k * d.Rank);
        add(s);
        // The first occupied square is already in the list, whatever its colour, since it may be a
        // capture.
        if (s == Square::None || ColorAt(p, s) != -1) break;
      }
    }
  };
  switch (LowerLetter(At(p, from))) {
    case 'p': {
      const int forward = ColorAt(p, from) == 1 ? 1 : -1;
      add(SquareAt(f, r + forward));
      // Offered from every rank; ValidPawnMove refuses it away from the starting rank.
      add(SquareAt(f, r + 2 * forward));
      add(SquareAt(f - 1, r + forward));
      add(SquareAt(f + 1, r + forward));
      break;
    }
    case 'n':
      for (const Step s : kKnightSteps) add(SquareAt(f + s.File, r + s.Rank));
      break;
    case 'b':
      addSlides(kDiagonals);
      break;
    case 'r':
      addSlides(kStraights);
      break;
    case 'q':
      addSlides(kDiagonals);
      addSlides(kStraights);
      break;
    case 'k':
      for (const auto& steps : {kDiagonals, kStraights})
        for (const Step s : steps) add(SquareAt(f + s.File, r + s.Rank));
      for (const CastlingForm& form : kCastlingForms)
        if (form.KingFrom == from) add(form.KingTo);
      break;
    default:  // a letter without a movement rule may go to any square
      for (int n = 1; n <= kSquareCount; ++n) add(SquareFromNumber(n));
      break;
  }
  return count;
}

// False means mate or stalemate alike; MakeMove tells them apart by whether the king is attacked.
bool HasLegalMove(const Position& p) {
  const int side = p.WhiteToMove ? 1 : 0;
  Square targets[kSquareCount];
  // Only the squares a piece could conceivably reach are tried: the same answer as trying
  // all 64 x 64 pairs, without the cost.
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    if (ColorAt(p, from) != side) continue;
    const int count = CandidateTargets(p, from, targets);
    for (int i = 0; i < count; ++i)
      if (IsLegal(p, from, targets[i])) return true;
  }
  return false;
}

bool IsPromotion(const Position& p, Square from, Square to) {
  const char piece = OnBoard(from) ? At(p, from) : ' ';
  return (piece == 'P' && RankOf(to) == 8) || (piece == 'p' && RankOf(to) == 1);
}

Square EnPassantAfter(const BoardArray& board, Square from, Square to) {
  // The pawn is read from its arrival square, so the move must already be on the board. After
  // e2-e4 the result is e3, whether or not an enemy pawn stands ready to take there.
  const char moved = board[Slot(to)];
  const bool doubleStep = (moved == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                          (moved == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  return doubleStep ? SquareFromNumber((SquareNumber(from) + SquareNumber(to)) / 2) : Square::None;
}

// Rights are only ever taken away here. One move can cost both sides: a rook going from a1 to a8
// ends castling with either of those rooks.
CastleSet CastlingAfter(CastleSet castling, Square from, Square to) {
  // A capture on a corner counts too, or a rook reaching the emptied corner later could still
  // castle.
  for (const CastlingForm& form : kCastlingForms)
    if (from == form.KingFrom || from == form.RookFrom || to == form.RookFrom) castling.Exclude(form.Right);
  return castling;
}

char PromotedLetter(char choice, Square square) {
  const char upper = UpperLetter(choice);
  const char letter = (upper >= 'A' && upper <= 'Z') ? upper : 'Q';
  // In ASCII a small letter is 32 above its capital, so a choice of 'n' gives 'N' on rank 8 and
  // 'n' on rank 1.
  return RankOf(square) == 8 ? letter : static_cast<char>(letter + 32);
}

bool LacksMatingMaterial(const BoardArray& board) {
  int white = 0, black = 0;
  for (int n = 1; n <= kSquareCount; ++n) {
    const char c = board[static_cast<std::size_t>(n)];
    if (ColorOfLetter(c) == 1) white += MaterialValue(c);
    if (ColorOfLetter(c) == 0) black += MaterialValue(c);
  }
  // The sides are summed apart, and one of them reaching 5 is enough to make this false.
  return white < 5 && black < 5;
}

void Play(Position& p, const Move& move) {
  // The victim and the promotion are worked out first, because both depend on the board before the
  // move, and the victim also on the old en passant square, which is replaced further down.
  const Square victim = EnPassantVictim(p.Board, move.From, move.To, p.EnPassant);
  const bool promotion = IsPromotion(p, move.From, move.To);
  p.Board[Slot(move.To)] = p.Board[Slot(move.From)];
  p.Board[Slot(move.From)] = ' ';
  if (promotion) p.Board[Slot(move.To)] = PromotedLetter(move.Promotion, move.To);
  if (victim != Square::None) p.Board[Slot(victim)] = ' ';
  const CastlingForm* form = CastlingFormFor(move.From, move.To);
  // Another piece may also go from e1 to g1, so the rook follows only when the king is what
  // arrived.
  if (form != nullptr && At(p, move.To) == form->King) {
    p.Board[Slot(form->RookTo)] = form->Rook;
    p.Board[Slot(form->RookFrom)] = ' ';
  }
  p.EnPassant = EnPassantAfter(p.Board, move.From, move.To);
  p.Castling = CastlingAfter(p.Castling, move.From, move.To);
  p.WhiteToMove = !p.WhiteToMove;
}

}  // namespace rules
