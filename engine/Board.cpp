// The engine board: copying a position in and out, making and taking back moves, attacks.

#include <algorithm>
#include <cassert>
#include <cstring>

#include "Engine.h"
#include "Tables.h"

namespace engine {

namespace {

// Piece code of a letter folded to lower case; Empty for anything else.
int PieceOfLetter(char letter) {
  switch (letter | 0x20) {
    case 'p':
      return Pawn;
    case 'n':
      return Knight;
    case 'b':
      return Bishop;
    case 'r':
      return Rook;
    case 'q':
      return Queen;
    case 'k':
      return King;
    default:
      return Empty;
  }
}

// Colour by character range, as the component decides it: "B".."R" white, "b".."r" black.
int ColorOfLetter(char letter) {
  if (letter >= 'B' && letter <= 'R') return White;
  if (letter >= 'b' && letter <= 'r') return Black;
  return Empty;
}

constexpr char kLetters[2][6] = {{'P', 'N', 'B', 'R', 'Q', 'K'}, {'p', 'n', 'b', 'r', 'q', 'k'}};

}  // namespace

void TEngine::CopyPosition(const rules::Setup& position) {
  const rules::BoardArray& board = position.Position.Board;
  const CastleSet castling = position.Position.Castling;
  std::fill(std::begin(Color), std::end(Color), Empty);
  std::fill(std::begin(Piece), std::end(Piece), Empty);
  std::memset(pieces_, 0, sizeof pieces_);
  std::memset(occupied_, 0, sizeof occupied_);
  for (int i = 0; i < kBoardSize; ++i) {
    const char letter = board[static_cast<std::size_t>(i + 1)];
    // A colour-range letter that names no piece (say "C") counts as an empty square, so that
    // colour and piece never disagree about a square being empty.
    const int colour = ColorOfLetter(letter);
    const int piece = PieceOfLetter(letter);
    if (colour != Empty && piece != Empty) Place(i, colour, piece);
  }
  RecountPieceSquare();
  Side = position.Position.WhiteToMove ? White : Black;
  OtherSide = 1 - Side;

  // Castling rights need their king and rook in place; otherwise castling would conjure a rook.
  const auto holds = [this](int index, int colour, int piece) {
    return Color[index] == colour && Piece[index] == piece;
  };
  Castle = castling.Bits() & 15;
  if (!holds(60, White, King) || !holds(63, White, Rook)) Castle &= ~kWhiteKingSide;
  if (!holds(60, White, King) || !holds(56, White, Rook)) Castle &= ~kWhiteQueenSide;
  if (!holds(4, Black, King) || !holds(7, Black, Rook)) Castle &= ~kBlackKingSide;
  if (!holds(4, Black, King) || !holds(0, Black, Rook)) Castle &= ~kBlackQueenSide;

  // An en passant square is kept only where the opponent's double step can have made it:
  // on the right rank, empty, the start square empty and the passing pawn just beyond it.
  EpSquare = SquareNumber(position.Position.EnPassant) - 1;
  if (EpSquare >= 0) {
    const int e = EpSquare;
    const bool possible =
        Side == White
            ? (e >= 16 && e <= 23 && Color[e] == Empty && Color[e - 8] == Empty && holds(e + 8, Black, Pawn))
            : (e >= 40 && e <= 47 && Color[e] == Empty && Color[e + 8] == Empty && holds(e - 8, White, Pawn));
    if (!possible) EpSquare = -1;
  }
  Fifty = 0;
  Ply = 0;
  FirstMove[0] = 0;
  assert(Consistent());
}

rules::Position TEngine::ExportPosition() const {
  rules::Position position;
  position.Board[0] = '_';
  for (int i = 0; i < kBoardSize; ++i)
    position.Board[static_cast<std::size_t>(i + 1)] = Color[i] == Empty ? ' ' : kLetters[Color[i]][Piece[i]];
  position.Board[kBoardSize + 1] = '\0';
  position.WhiteToMove = Side == White;
  position.Castling = CastleSet::FromBits(static_cast<std::uint8_t>(Castle));
  position.EnPassant = SquareFromNumber(EpSquare + 1);
  return position;
}

bool TEngine::CastlingPathClear(int to) const {
  // Squares that must be empty, and those the king crosses or lands on that must not be attacked.
  switch (to) {
    case 62:
      return Color[61] == Empty && Color[62] == Empty && !SquareAttacked(61, OtherSide) &&
             !SquareAttacked(62, OtherSide);
    case 58:
      return Color[57] == Empty && Color[58] == Empty && Color[59] == Empty &&
             !SquareAttacked(58, OtherSide) && !SquareAttacked(59, OtherSide);
    case 6:
      return Color[5] == Empty && Color[6] == Empty && !SquareAttacked(5, OtherSide) &&
             !SquareAttacked(6, OtherSide);
    case 2:
      return Color[1] == Empty && Color[2] == Empty && Color[3] == Empty && !SquareAttacked(2, OtherSide) &&
             !SquareAttacked(3, OtherSide);
    default:
      return false;
  }
}

namespace {
// The rook's squares in castling, by the king's to-index: where it stands, where it goes.
constexpr int CastlingRookHome(int kingTo) {
  return kingTo == 62 ? 63 : kingTo == 58 ? 56 : kingTo == 6 ? 7 : 0;
}
constexpr int CastlingRookGoal(int kingTo) {
  return kingTo == 62 ? 61 : kingTo == 58 ? 59 : kingTo == 6 ? 5 : 3;
}

// Whether a slider among `diagonal` (bishops and queens) or `straight` (rooks and queens)
// attacks the square: the nearest occupied square along each ray is the only one that can
// attack through it. The sliders stand on occupied squares.
bool SlidingAttack(int index, Bitboard diagonal, Bitboard straight, Bitboard occupied) {
  const auto nearestIs = [occupied](Bitboard ray, bool raising, Bitboard attackers) {
    if ((ray & attackers) == 0) return false;  // then the ray holds an occupied square too
    const Bitboard blockers = ray & occupied;
    return (attackers & Bit(raising ? LowestIndex(blockers) : HighestIndex(blockers))) != 0;
  };
  if (diagonal != 0) {
    if (nearestIs(RayUpLeft[index], false, diagonal) || nearestIs(RayUpRight[index], false, diagonal) ||
        nearestIs(RayDownLeft[index], true, diagonal) || nearestIs(RayDownRight[index], true, diagonal)) {
      return true;
    }
  }
  if (straight != 0) {
    if (nearestIs(RayUp[index], false, straight) || nearestIs(RayLeft[index], false, straight) ||
        nearestIs(RayRight[index], true, straight) || nearestIs(RayDown[index], true, straight)) {
      return true;
    }
  }
  return false;
}

// Whether a piece of `colour` attacks the square, its pieces being `pieces` less those on the
// squares `gone`, on a board whose occupied squares are `occupied`. Looking outwards from the
// square finds exactly the pieces whose own walk would reach it.
bool Attacked(int index, int colour, const Bitboard (&pieces)[6], Bitboard gone, Bitboard occupied) {
  const auto own = [&](int piece) { return pieces[piece] & ~gone; };
  if ((PawnAttackers[colour][index] & own(Pawn)) || (KnightReach[index] & own(Knight)) ||
      (KingReach[index] & own(King))) {
    return true;
  }
  return SlidingAttack(index, own(Bishop) | own(Queen), own(Rook) | own(Queen), occupied);
}
}  // namespace

bool TEngine::ExposesKing(int from, int to, int flags) const {
  // The board after the move as the attack test sees it: the moved piece on `to`, the
  // captured one (behind `to` for en passant) gone.
  const Bitboard captured = (flags & EnPassantCapture) ? Bit(Side == White ? to + 8 : to - 8) : Bit(to);
  const Bitboard occupied = ((occupied_[White] | occupied_[Black]) & ~(Bit(from) | captured)) | Bit(to);
  Bitboard kings = pieces_[Side][King];
  if (Piece[from] == King) kings = (kings & ~Bit(from)) | Bit(to);
  // The first king of the colour in index order, as SideInCheck takes it.
  return kings != 0 && Attacked(LowestIndex(kings), OtherSide, pieces_[OtherSide], captured, occupied);
}

bool TEngine::DoMove(Move move) {
  const int from = move.From();
  const int to = move.To();
  const int flags = move.Flags();

  // Castling: not out of check, not across occupied or attacked squares nor onto an attacked
  // one (the rook's move opens no line to the king's square); move the rook. Any other move
  // that would leave the mover's king attacked is refused before the board changes.
  if (flags & Castling) {
    if (SideInCheck(Side) || !CastlingPathClear(to)) return false;
    Lift(CastlingRookHome(to));
    Place(CastlingRookGoal(to), Side, Rook);
  } else if (ExposesKing(from, to, flags)) {
    return false;
  }

  // What UndoMove needs to restore the board exactly.
  UndoStack[Ply] = UndoEntry{move, Piece[to], Castle, EpSquare, Fifty};
  ++Ply;

  Castle &= CastleMask[from] & CastleMask[to];
  EpSquare = (flags & DoubleStep) ? (Side == White ? to + 8 : to - 8) : -1;
  Fifty = (flags & (Capture | PawnMove)) ? 0 : Fifty + 1;

  const int moved = (flags & Promotion) ? move.PromotionPiece() : Piece[from];
  if (Color[to] != Empty) Lift(to);
  Lift(from);
  Place(to, Side, moved);

  // En passant: the captured pawn stands behind the target square.
  if (flags & EnPassantCapture) Lift(Side == White ? to + 8 : to - 8);

  Side ^= 1;
  OtherSide ^= 1;
  assert(ConsistentAfter(move));
  return true;
}

void TEngine::UndoMove() {
  Side ^= 1;
  OtherSide ^= 1;
  --Ply;
  const UndoEntry& undo = UndoStack[Ply];
  Castle = undo.castle;
  EpSquare = undo.epSquare;
  Fifty = undo.fifty;

  const Move move = undo.move;
  const int from = move.From();
  const int to = move.To();
  const int moved = move.Has(Promotion) ? Pawn : Piece[to];
  Lift(to);
  Place(from, Side, moved);
  if (undo.captured != Empty) Place(to, OtherSide, undo.captured);
  if (move.Has(Castling)) {
    Lift(CastlingRookGoal(to));
    Place(CastlingRookHome(to), Side, Rook);
  }
  if (move.Has(EnPassantCapture)) Place(Side == White ? to + 8 : to - 8, OtherSide, Pawn);
  assert(ConsistentAfter(move));
}

bool TEngine::StateConsistent() const {
  if (Side < White || Side > Black || OtherSide != 1 - Side) return false;
  if (EpSquare != -1 && !(EpSquare >= 8 && EpSquare < 24) && !(EpSquare >= 40 && EpSquare < 56)) return false;
  if ((occupied_[White] & occupied_[Black]) != 0) return false;
  for (int c = White; c <= Black; ++c) {
    Bitboard all = 0;
    for (int p = Pawn; p <= King; ++p) {
      if ((all & pieces_[c][p]) != 0) return false;
      all |= pieces_[c][p];
    }
    if (all != occupied_[c]) return false;
  }
  return true;
}

bool TEngine::SquareConsistent(int index) const {
  if ((Color[index] == Empty) != (Piece[index] == Empty)) return false;
  if (Color[index] == Empty) return ((occupied_[White] | occupied_[Black]) & Bit(index)) == 0;
  return (pieces_[Color[index]][Piece[index]] & Bit(index)) != 0;
}

bool TEngine::Consistent() const {
  for (int i = 0; i < kBoardSize; ++i) {
    if (!SquareConsistent(i)) return false;
  }
  return StateConsistent();
}

bool TEngine::ConsistentAfter(Move move) const {
  const int to = move.To();
  return StateConsistent() && SquareConsistent(move.From()) && SquareConsistent(to) &&
         (!move.Has(Castling) ||
          (SquareConsistent(CastlingRookHome(to)) && SquareConsistent(CastlingRookGoal(to)))) &&
         (!move.Has(EnPassantCapture) || (SquareConsistent(to + 8) && SquareConsistent(to - 8)));
}

bool TEngine::SideInCheck(int colour) const {
  // The first king of the colour in index order, as the board is scanned; none, no check.
  const Bitboard kings = pieces_[colour][King];
  return kings != 0 && SquareAttacked(LowestIndex(kings), 1 - colour);
}

bool TEngine::SquareAttacked(int index, int colour) const {
  return Attacked(index, colour, pieces_[colour], 0, occupied_[White] | occupied_[Black]);
}

int TEngine::LegalMoves(Move* out) {
  GenerateMoves();
  int count = 0;
  for (int i = FirstMove[Ply]; i < MoveEnd[Ply]; ++i) {
    if (!DoMove(MoveStack[i].move)) continue;
    UndoMove();
    out[count++] = MoveStack[i].move;
  }
  return count;
}

bool TEngine::PlayMove(Move move) {
  Move legal[kMaxMovesPerPosition];
  const int count = LegalMoves(legal);
  for (int i = 0; i < count; ++i) {
    if (legal[i] == move) {
      DoMove(move);
      Ply = 0;
      FirstMove[0] = 0;
      return true;
    }
  }
  return false;
}

bool TEngine::Perft(int depth, std::uint64_t& leaves, const std::atomic<bool>* stop) {
  if (depth <= 0) {
    ++leaves;
    return true;
  }
  if (Ply + depth >= kMaxPly || FirstMove[Ply] > kMoveStackSize - kMaxMovesPerPosition) return false;
  if (stop != nullptr && stop->load(std::memory_order_relaxed)) return false;
  GenerateMoves();
  for (int i = FirstMove[Ply]; i < MoveEnd[Ply]; ++i) {
    if (!DoMove(MoveStack[i].move)) continue;
    const bool complete = depth == 1 ? (++leaves, true) : Perft(depth - 1, leaves, stop);
    UndoMove();
    if (!complete) return false;
  }
  return true;
}

}  // namespace engine
