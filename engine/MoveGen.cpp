// Pseudo-legal move generation. The order of the generated entries is part of the engine's
// behaviour: the search breaks ties between equal ordering scores by it.

#include "Engine.h"
#include "Tables.h"

namespace engine {

namespace {
// Ordering scores: captures and promotions above any history counter; a capture by its victim
// first (weight 10 per piece code), then by its attacker; a promotion by its piece.
constexpr int kCaptureBase = 1000000;
constexpr int kVictimWeight = 10;
constexpr int kPromotionBonus = 10;
}  // namespace

void TEngine::AddMove(int from, int to, int flags) {
  if ((flags & PawnMove) && (Side == White ? to <= 7 : to >= 56)) {
    AddPromotions(from, to, flags);
    return;
  }
  MoveEntry& entry = MoveStack[MoveEnd[Ply]++];
  entry.move = Move::Make(from, to, 0, flags);
  // MVV/LVA for captures (an en passant victim reads as Empty, 6); history for the rest.
  entry.score =
      (flags & Capture) ? kCaptureBase + kVictimWeight * Piece[to] - Piece[from] : History[from][to];
}

void TEngine::AddPromotions(int from, int to, int flags) {
  for (int k = Knight; k <= Queen; ++k) {
    MoveEntry& entry = MoveStack[MoveEnd[Ply]++];
    entry.move = Move::Make(from, to, k, flags | Promotion);
    entry.score = kCaptureBase + kPromotionBonus * k;
  }
}

namespace {

// A slider's direction: its ray table, and whether walking it raises the index (the nearest
// square of a set along it is then the lowest).
struct Direction {
  const std::array<Bitboard, kBoardSize>* ray;
  bool raising;
};
// In the order of the queen's frame steps -11, -10, -9, -1, 1, 9, 10, 11.
constexpr Direction kDirections[8] = {{&RayUpLeft, false}, {&RayUp, false},      {&RayUpRight, false},
                                      {&RayLeft, false},   {&RayRight, true},    {&RayDownLeft, true},
                                      {&RayDown, true},    {&RayDownRight, true}};
// Each slider's steps, as positions in kDirections, in the order of its Offsets.
constexpr int kBishopDirections[] = {0, 2, 5, 7};
constexpr int kRookDirections[] = {1, 3, 4, 6};
constexpr int kQueenDirections[] = {0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

template <bool kAllMoves>
void TEngine::AddSlides(int from, std::span<const int> directions) {
  const Bitboard occupied = occupied_[White] | occupied_[Black];
  for (const int d : directions) {
    const Direction& direction = kDirections[d];
    const Bitboard ray = (*direction.ray)[from];
    const Bitboard blockers = ray & occupied;
    int blocker = -1;
    Bitboard open = ray;
    if (blockers != 0) {
      blocker = direction.raising ? LowestIndex(blockers) : HighestIndex(blockers);
      open &= ~((*direction.ray)[blocker] | Bit(blocker));
    }
    // The empty squares in the order the walk meets them, then what stops it.
    if (kAllMoves) {
      while (open != 0) {
        const int to = direction.raising ? LowestIndex(open) : HighestIndex(open);
        open &= ~Bit(to);
        AddMove(from, to, 0);
      }
    }
    if (blocker >= 0 && Color[blocker] == OtherSide) AddMove(from, blocker, Capture);
  }
}

template <bool kAllMoves>
void TEngine::Generate() {
  MoveEnd[Ply] = FirstMove[Ply];
  const Bitboard enemies = occupied_[OtherSide];
  // Pieces in index order, as the board is scanned.
  for (Bitboard own = occupied_[Side]; own != 0; own &= own - 1) {
    const int i = LowestIndex(own);
    switch (Piece[i]) {
      case Pawn:
        AddPawnMoves<kAllMoves>(i);
        break;
      case Knight:
      case King: {
        // One step each; the frame steps raise the index in their table order, so the
        // targets come lowest index first.
        const Bitboard reach = Piece[i] == Knight ? KnightReach[i] : KingReach[i];
        for (Bitboard targets = reach & (kAllMoves ? ~occupied_[Side] : enemies); targets != 0;
             targets &= targets - 1) {
          const int to = LowestIndex(targets);
          AddMove(i, to, (enemies & Bit(to)) ? Capture : 0);
        }
        break;
      }
      case Bishop:
        AddSlides<kAllMoves>(i, kBishopDirections);
        break;
      case Rook:
        AddSlides<kAllMoves>(i, kRookDirections);
        break;
      default:
        AddSlides<kAllMoves>(i, kQueenDirections);
        break;
    }
  }

  // Castling on the rights alone; DoMove checks the squares between and the attacks.
  if (kAllMoves) {
    if (Side == White) {
      if (Castle & kWhiteKingSide) AddMove(60, 62, Castling);
      if (Castle & kWhiteQueenSide) AddMove(60, 58, Castling);
    } else {
      if (Castle & kBlackKingSide) AddMove(4, 6, Castling);
      if (Castle & kBlackQueenSide) AddMove(4, 2, Castling);
    }
  }

  AddEnPassant();
  FirstMove[Ply + 1] = MoveEnd[Ply];
}

template <bool kAllMoves>
void TEngine::AddPawnMoves(int i) {
  // Captures towards the a-file side first, then the h-file side, then the advance; without
  // quiet moves only an advance that promotes. A pawn already on its last rank (a hand-built
  // position) has no move.
  if (Side == White) {
    if (i < 8) return;
    if (FileOfIndex(i) != 0 && Color[i - 9] == Black) AddMove(i, i - 9, Capture | PawnMove);
    if (FileOfIndex(i) != 7 && Color[i - 7] == Black) AddMove(i, i - 7, Capture | PawnMove);
    if (Color[i - 8] == Empty && (kAllMoves || i <= 15)) {
      AddMove(i, i - 8, PawnMove);
      if (kAllMoves && i >= 48 && Color[i - 16] == Empty) AddMove(i, i - 16, PawnMove | DoubleStep);
    }
  } else {
    if (i >= 56) return;
    if (FileOfIndex(i) != 0 && Color[i + 7] == White) AddMove(i, i + 7, Capture | PawnMove);
    if (FileOfIndex(i) != 7 && Color[i + 9] == White) AddMove(i, i + 9, Capture | PawnMove);
    if (Color[i + 8] == Empty && (kAllMoves || i >= 48)) {
      AddMove(i, i + 8, PawnMove);
      if (kAllMoves && i <= 15 && Color[i + 16] == Empty) AddMove(i, i + 16, PawnMove | DoubleStep);
    }
  }
}

void TEngine::GenerateMoves() { Generate<true>(); }

void TEngine::GenerateCaptures() { Generate<false>(); }

void TEngine::AddEnPassant() {
  if (EpSquare == -1) return;
  const int e = EpSquare;
  const int flags = Capture | EnPassantCapture | PawnMove;
  if (Side == White) {
    if (FileOfIndex(e) != 0 && Color[e + 7] == White && Piece[e + 7] == Pawn) AddMove(e + 7, e, flags);
    if (FileOfIndex(e) != 7 && Color[e + 9] == White && Piece[e + 9] == Pawn) AddMove(e + 9, e, flags);
  } else {
    if (FileOfIndex(e) != 0 && Color[e - 9] == Black && Piece[e - 9] == Pawn) AddMove(e - 9, e, flags);
    if (FileOfIndex(e) != 7 && Color[e - 7] == Black && Piece[e - 7] == Pawn) AddMove(e - 7, e, flags);
  }
}

}  // namespace engine
