#include "PositionalEvaluation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "Attacks.h"
#include "Engine.h"

namespace engine {

namespace {

/// A middle-game and an endgame weight.
struct Weight {
  int mg = 0;
  int eg = 0;
  constexpr Weight& operator+=(Weight w) {
    mg += w.mg;
    eg += w.eg;
    return *this;
  }
  constexpr Weight& operator-=(Weight w) {
    mg -= w.mg;
    eg -= w.eg;
    return *this;
  }
  constexpr Weight operator*(int n) const { return {mg * n, eg * n}; }
};

constexpr std::array<Weight, 6> kMaterial = {Weight{90, 115},  Weight{320, 300},  Weight{335, 320},
                                             Weight{470, 530}, Weight{960, 1010}, Weight{0, 0}};

// Placement, drawn from White's side: relative rank 0 is the home rank, the centrality of a
// square is its file's plus its rank's distance from the edge (0 in a corner, 6 in the centre).
constexpr int Centrality(int index) {
  const int file = FileOfIndex(index);
  const int rank = 7 - RowOfIndex(index);
  return std::min(file, 7 - file) + std::min(rank, 7 - rank);
}

constexpr Weight Placement(int piece, int index) {
  const int file = FileOfIndex(index);
  const int rank = 7 - RowOfIndex(index);
  const int centre = Centrality(index);
  const bool centreFile = file == 3 || file == 4;
  switch (piece) {
    case Pawn:
      // Forward is good, in the centre doubly so; in the endgame every step counts more.
      return {(rank - 1) * 4 + (centreFile && (rank == 3 || rank == 4) ? 20 : 0), (rank - 1) * 10};
    case Knight:
      return {centre * 8 - 25, centre * 6 - 20};
    case Bishop:
      return {centre * 4 - 10, centre * 4 - 10};
    case Rook:
      return {(rank == 6 ? 20 : 0) + (centreFile ? 5 : 0), rank == 6 ? 15 : 0};
    case Queen:
      return {centre * 2 - 5, centre * 5 - 15};
    default: {
      // The king hides behind its pawns in the middle game and walks to the centre at the end.
      const int home = rank > 0                                ? -15 * rank
                       : (file == 1 || file == 2 || file == 6) ? 30
                       : (file == 3 || file == 4)              ? 0
                                                               : 15;
      return {home, centre * 10 - 30};
    }
  }
}

using PlacementTable = std::array<std::array<Weight, kBoardSize>, 6>;
constexpr PlacementTable kPlacement = [] {
  PlacementTable table{};
  for (int piece = Pawn; piece <= King; ++piece) {
    for (int i = 0; i < kBoardSize; ++i) {
      table[piece][i] = kMaterial[piece];
      table[piece][i] += Placement(piece, i);
    }
  }
  return table;
}();

// Mobility: the squares a piece reaches that hold no own piece and no enemy pawn attacks it,
// counted from a typical number (below it the piece is worse than average).
struct Mobility {
  Weight perSquare;
  int typical;
};
constexpr std::array<Mobility, 6> kMobility = {Mobility{},          Mobility{{4, 4}, 4},  Mobility{{5, 5}, 6},
                                               Mobility{{3, 5}, 6}, Mobility{{2, 3}, 12}, Mobility{}};

// King safety: attack units per enemy piece's square in the king's zone; the penalty grows with
// the square of the units, so several attackers count far more than one.
constexpr std::array<int, 6> kAttackUnits = {0, 2, 2, 3, 5, 0};
constexpr int kMaxKingDanger = 600;
constexpr int kShieldPawn = 12;
constexpr int kOpenKingFile = 20;

// Pawn structure, by the pawn's relative rank for passed pawns.
constexpr std::array<Weight, 8> kPassed = {Weight{0, 0},   Weight{5, 10},   Weight{10, 20},  Weight{15, 35},
                                           Weight{25, 60}, Weight{40, 100}, Weight{60, 150}, Weight{0, 0}};
constexpr Weight kIsolated = {10, 15};
constexpr Weight kDoubled = {10, 20};
constexpr Weight kBishopPair = {30, 50};
constexpr Weight kRookOpenFile = {25, 10};
constexpr Weight kRookHalfOpenFile = {12, 5};
constexpr int kTempo = 10;

// Game phase: a knight or bishop counts 1, a rook 2, a queen 4; 24 is the full middle game.
constexpr std::array<int, 6> kPhase = {0, 1, 1, 2, 4, 0};
constexpr int kFullPhase = 24;

// The squares in front of a pawn on its own and the neighbouring files: no enemy pawn there
// makes it passed.
using SpanTable = std::array<std::array<Bitboard, kBoardSize>, 2>;
constexpr SpanTable kPassedSpan = [] {
  SpanTable span{};
  for (int i = 0; i < kBoardSize; ++i) {
    for (int j = 0; j < kBoardSize; ++j) {
      if (std::abs(FileOfIndex(i) - FileOfIndex(j)) > 1) continue;
      if (RowOfIndex(j) < RowOfIndex(i)) span[White][i] |= Bit(j);
      if (RowOfIndex(j) > RowOfIndex(i)) span[Black][i] |= Bit(j);
    }
  }
  return span;
}();
static_assert(kPassedSpan[White][52] ==
              (Bit(3) | Bit(4) | Bit(5) | Bit(11) | Bit(12) | Bit(13) | Bit(19) | Bit(20) | Bit(21) |
               Bit(27) | Bit(28) | Bit(29) | Bit(35) | Bit(36) | Bit(37) | Bit(43) | Bit(44) | Bit(45)));

int Count(Bitboard set) { return std::popcount(set); }

/// White reads the tables as drawn, Black through the mirror.
int Seen(int colour, int index) { return colour == White ? index : Mirror[index]; }
int RelativeRank(int colour, int index) { return 7 - RowOfIndex(Seen(colour, index)); }

class Evaluator {
 public:
  explicit Evaluator(const TEngine& board) : board_(board) {
    for (int c = White; c <= Black; ++c) {
      for (int p = Pawn; p <= King; ++p) pieces_[c][p] = board.PieceSet(c, p);
      own_[c] = 0;
      for (int p = Pawn; p <= King; ++p) own_[c] |= pieces_[c][p];
      pawnAttacks_[c] = PawnAttacks(c, pieces_[c][Pawn]);
    }
    occupied_ = own_[White] | own_[Black];
  }

  int Score() const {
    Weight total[2];
    int phase = 0;
    for (int c = White; c <= Black; ++c) {
      total[c] += PiecesOf(c, phase);
      total[c] += PawnsOf(c);
      total[c] += KingSafetyOf(c);
    }
    phase = std::min(phase, kFullPhase);
    const int side = board_.SideToMove();
    const Weight diff{total[side].mg - total[1 - side].mg + kTempo, total[side].eg - total[1 - side].eg};
    int score = (diff.mg * phase + diff.eg * (kFullPhase - phase)) / kFullPhase;
    score = ScaledForWinningChances(score, side);
    return std::clamp(score, -(kMateThreshold - 1), kMateThreshold - 1);
  }

 private:
  Weight PiecesOf(int c, int& phase) const {
    Weight sum;
    for (int p = Pawn; p <= King; ++p) {
      for (Bitboard set = pieces_[c][p]; set != 0; set &= set - 1) {
        const int i = LowestIndex(set);
        sum += kPlacement[p][Seen(c, i)];
        phase += kPhase[p];
        if (p == Pawn || p == King) continue;
        const Bitboard reach = Reach(p, i) & ~own_[c] & ~pawnAttacks_[1 - c];
        sum += kMobility[p].perSquare * (Count(reach) - kMobility[p].typical);
      }
    }
    if (Count(pieces_[c][Bishop]) >= 2) sum += kBishopPair;
    for (Bitboard rooks = pieces_[c][Rook]; rooks != 0; rooks &= rooks - 1) {
      const Bitboard file = FileMask(FileOfIndex(LowestIndex(rooks)));
      if ((file & pieces_[c][Pawn]) != 0) continue;
      sum += (file & pieces_[1 - c][Pawn]) == 0 ? kRookOpenFile : kRookHalfOpenFile;
    }
    return sum;
  }

  Weight PawnsOf(int c) const {
    Weight sum;
    const Bitboard pawns = pieces_[c][Pawn];
    for (Bitboard set = pawns; set != 0; set &= set - 1) {
      const int i = LowestIndex(set);
      const int file = FileOfIndex(i);
      const Bitboard neighbours = (file > 0 ? FileMask(file - 1) : 0) | (file < 7 ? FileMask(file + 1) : 0);
      if ((pawns & neighbours) == 0) sum -= kIsolated;
      if ((pawns & FileMask(file) & ~Bit(i)) != 0) sum -= kDoubled;  // each of a doubled pair
      if ((kPassedSpan[c][i] & pieces_[1 - c][Pawn]) == 0) sum += kPassed[RelativeRank(c, i)];
    }
    return sum;
  }

  Weight KingSafetyOf(int c) const {
    const Bitboard kings = pieces_[c][King];
    if (kings == 0) return {};
    const int king = LowestIndex(kings);
    const int enemy = 1 - c;
    // A shield only matters while queens are on; without the enemy queen attacks rarely mate.
    if (pieces_[enemy][Queen] == 0) return {};
    const Bitboard zone = KingReach[king] | Bit(king);
    int units = 0;
    int attackers = 0;
    for (int p = Knight; p <= Queen; ++p) {
      for (Bitboard set = pieces_[enemy][p]; set != 0; set &= set - 1) {
        const int hits = Count(Reach(p, LowestIndex(set)) & zone);
        if (hits == 0) continue;
        ++attackers;
        units += kAttackUnits[p] * hits;
      }
    }
    int safety = attackers >= 2 ? -std::min(units * units, kMaxKingDanger) : 0;
    // Pawns on the king's and the neighbouring files, one or two ranks in front of it, while
    // it stays at home; a king file without pawns lets the rooks in.
    if (RelativeRank(c, king) <= 1) {
      const Bitboard near = KingReach[king] | (c == White ? KingReach[king] >> 8 : KingReach[king] << 8);
      safety += kShieldPawn * std::min(3, Count(pieces_[c][Pawn] & kPassedSpan[c][king] & near));
      if ((FileMask(FileOfIndex(king)) & (pieces_[c][Pawn] | pieces_[enemy][Pawn])) == 0)
        safety -= kOpenKingFile;
    }
    return {safety, 0};
  }

  Bitboard Reach(int piece, int index) const {
    switch (piece) {
      case Knight:
        return KnightReach[index];
      case Bishop:
        return BishopAttacks(index, occupied_);
      case Rook:
        return RookAttacks(index, occupied_);
      default:
        return BishopAttacks(index, occupied_) | RookAttacks(index, occupied_);
    }
  }

  /// A side without pawns needs more than a minor piece's worth of advantage to win.
  int ScaledForWinningChances(int score, int side) const {
    const int leader = score >= 0 ? side : 1 - side;
    if (pieces_[leader][Pawn] != 0) return score;
    const int minors = Count(pieces_[leader][Knight] | pieces_[leader][Bishop]);
    const int majors = Count(pieces_[leader][Rook] | pieces_[leader][Queen]);
    if (majors == 0 && minors <= 1) return score / 16;
    return score;
  }

  const TEngine& board_;
  Bitboard pieces_[2][6] = {};
  Bitboard own_[2] = {};
  Bitboard pawnAttacks_[2] = {};
  Bitboard occupied_ = 0;
};

}  // namespace

int EvaluatePositionally(const TEngine& board) { return Evaluator(board).Score(); }

}  // namespace engine
