// Move legality: the movement rule of each piece, castling, the king tests and whether the side
// to move has any legal move at all.

#include <cstdlib>

#include "ChessGame.h"

namespace {

constexpr bool OnBoard(Square s) { return SquareNumber(s) >= 1 && SquareNumber(s) <= kSquareCount; }

int FileDistance(Square a, Square b) { return std::abs(FileOf(a) - FileOf(b)); }
int RankDistance(Square a, Square b) { return std::abs(RankOf(a) - RankOf(b)); }

}  // namespace

bool TChessGame::IsLegalMove(Square from, Square to) const {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  // Once the current position has stood three times the game is drawn: nothing may move.
  if (IsThreefoldRepetition()) return false;
  return ObeysMovementAndKingSafety(from, to);
}

bool TChessGame::ObeysMovementAndKingSafety(Square from, Square to) const {
  const int mover = PieceColor(from);
  if (mover != (FWhiteToMove ? 1 : 0)) return false;
  if (mover == PieceColor(to)) return false;  // own piece on the target, or from == to
  bool moves = true;                          // a letter with a colour but no rule of its own may go anywhere
  switch (rules::LowerLetter(PieceAt(from))) {
    case 'p':
      moves = ValidPawnMove(from, to);
      break;
    case 'n':
      moves = ValidKnightMove(from, to);
      break;
    case 'b':
      moves = ValidBishopMove(from, to);
      break;
    case 'r':
      moves = ValidRookMove(from, to);
      break;
    case 'q':
      moves = ValidQueenMove(from, to);
      break;
    case 'k':
      moves = ValidKingMove(from, to);
      break;
    default:
      break;
  }
  if (!moves) return false;
  return mover == 1 ? !WhiteKingAttackedAfter(from, to) : !BlackKingAttackedAfter(from, to);
}

bool TChessGame::ValidPawnMove(Square from, Square to) const {
  const int mover = PieceColor(from);
  if (mover < 0 || !OnBoard(to)) return false;
  const int forward = mover == 1 ? 1 : -1;
  const int df = FileDistance(from, to);
  if (RankOf(to) == RankOf(from) + forward) {
    if (df == 0) return PieceAt(to) == ' ';
    if (df == 1)
      return PieceColor(to) == 1 - mover ||
             rules::EnPassantVictim(FBoard, from, to, FEnPassant) != Square::None;
    return false;
  }
  const int startRank = mover == 1 ? 2 : 7;
  const Square passed = SquareFromNumber((SquareNumber(from) + SquareNumber(to)) / 2);
  return RankOf(from) == startRank && RankOf(to) == startRank + 2 * forward && df == 0 &&
         PieceAt(to) == ' ' && PieceAt(passed) == ' ';
}

bool TChessGame::ValidKnightMove(Square from, Square to) const {
  const int df = FileDistance(from, to), dr = RankDistance(from, to);
  return OnBoard(to) && ((df == 2 && dr == 1) || (df == 1 && dr == 2));
}

bool TChessGame::ValidBishopMove(Square from, Square to) const { return SlidesTo(from, to, true, false); }

bool TChessGame::ValidRookMove(Square from, Square to) const { return SlidesTo(from, to, false, true); }

bool TChessGame::ValidQueenMove(Square from, Square to) const { return SlidesTo(from, to, true, true); }

bool TChessGame::SlidesTo(Square from, Square to, bool diagonal, bool straight) const {
  const int mover = PieceColor(from);
  const auto reaches = [&](const auto& directions) {
    for (const rules::Step d : directions) {
      for (int k = 1; k <= 7; ++k) {
        const Square s = SquareAt(FileOf(from) + k * d.File, RankOf(from) + k * d.Rank);
        if (s == Square::None) break;
        if (s == to && PieceColor(s) != mover) return true;
        if (PieceColor(s) != -1) break;  // any piece ends the line
      }
    }
    return false;
  };
  return OnBoard(from) &&
         ((diagonal && reaches(rules::kDiagonals)) || (straight && reaches(rules::kStraights)));
}

bool TChessGame::ValidKingMove(Square from, Square to) const {
  if (FileDistance(from, to) <= 1 && RankDistance(from, to) <= 1) return OnBoard(to);
  return CastlingIsPossible(from, to);
}

bool TChessGame::CastlingIsPossible(Square from, Square to) const {
  const rules::CastlingForm* form = rules::CastlingFormFor(from, to);
  if (form == nullptr || !FCastlingAllowed.Contains(form->Right) || PieceAt(form->RookFrom) != form->Rook)
    return false;
  for (const Square s : form->MustBeEmpty)
    if (s != Square::None && PieceAt(s) != ' ') return false;
  const bool white = form->King == 'K';
  for (const Square s : form->NotAttacked)
    if (rules::KingAttackedAfter(FBoard, from, s, FEnPassant, white)) return false;
  return true;
}

bool TChessGame::WhiteKingAttackedAfter(Square from, Square to) const {
  return rules::KingAttackedAfter(FBoard, from, to, FEnPassant, true);
}

bool TChessGame::BlackKingAttackedAfter(Square from, Square to) const {
  return rules::KingAttackedAfter(FBoard, from, to, FEnPassant, false);
}

int TChessGame::CandidateTargets(Square from, Square* targets) const {
  int count = 0;
  const auto add = [&](Square s) {
    if (s != Square::None) targets[count++] = s;
  };
  const int f = FileOf(from), r = RankOf(from);
  const auto addSlides = [&](const auto& directions) {
    for (const rules::Step d : directions) {
      for (int k = 1; k <= 7; ++k) {
        const Square s = SquareAt(f + k * d.File, r + k * d.Rank);
        add(s);
        if (s == Square::None || PieceColor(s) != -1) break;
      }
    }
  };
  const char letter = rules::LowerLetter(PieceAt(from));
  switch (letter) {
    case 'p': {
      const int forward = PieceColor(from) == 1 ? 1 : -1;
      add(SquareAt(f, r + forward));
      add(SquareAt(f, r + 2 * forward));
      add(SquareAt(f - 1, r + forward));
      add(SquareAt(f + 1, r + forward));
      break;
    }
    case 'n':
      for (const rules::Step s : rules::kKnightSteps) add(SquareAt(f + s.File, r + s.Rank));
      break;
    case 'b':
      addSlides(rules::kDiagonals);
      break;
    case 'r':
      addSlides(rules::kStraights);
      break;
    case 'q':
      addSlides(rules::kDiagonals);
      addSlides(rules::kStraights);
      break;
    case 'k':
      for (const auto& steps : {rules::kDiagonals, rules::kStraights})
        for (const rules::Step s : steps) add(SquareAt(f + s.File, r + s.Rank));
      for (const rules::CastlingForm& form : rules::kCastlingForms)
        if (form.KingFrom == from) add(form.KingTo);
      break;
    default:  // a letter without a movement rule may go to any square
      for (int n = 1; n <= kSquareCount; ++n) add(SquareFromNumber(n));
      break;
  }
  return count;
}

bool TChessGame::HasLegalMove() const {
  if (IsThreefoldRepetition()) return false;
  const int side = FWhiteToMove ? 1 : 0;
  Square targets[kSquareCount];
  // Only the squares a piece could conceivably reach are tried: the same answer as trying
  // all 64 x 64 pairs, without the cost.
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    if (PieceColor(from) != side) continue;
    const int count = CandidateTargets(from, targets);
    for (int i = 0; i < count; ++i)
      if (ObeysMovementAndKingSafety(from, targets[i])) return true;
  }
  return false;
}
