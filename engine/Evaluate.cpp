// Static evaluation: material and piece-square values, pawn structure and rooks on open files.

#include <algorithm>
#include <cstring>

#include "Engine.h"
#include "Tables.h"

namespace engine {

namespace {

constexpr int kDoubledPawn = 5;
constexpr int kIsolatedPawn = 20;
constexpr int kIsolatedOnOpenFile = 10;  // further, when no opposing pawn stands on its file
constexpr int kRookHalfOpenFile = 10;
constexpr int kRookOpenFile = 5;  // further, when the file has no opposing pawn either
// Scores stay below every mate score: nine queens against a bare king would otherwise score
// past the search's window, where no root move could ever raise it and none would be chosen.
constexpr int kMaxEvaluation = kMateThreshold - 1;

}  // namespace

void TEngine::BuildPieceSquareValues() {
  std::memset(PieceSquare, 0, sizeof PieceSquare);
  for (int i = 0; i < kBoardSize; ++i) {
    const int m = Mirror[i];
    PieceSquare[White][Pawn][i] = PieceValue[Pawn] + PawnTable[i];
    PieceSquare[White][Knight][i] = PieceValue[Knight] + MinorTable[i];
    PieceSquare[White][Bishop][i] = PieceValue[Bishop] + MinorTable[i];
    PieceSquare[White][Rook][i] = PieceValue[Rook];
    PieceSquare[White][Queen][i] = PieceValue[Queen];
    PieceSquare[Black][Pawn][i] = PieceValue[Pawn] + PawnTable[m];
    PieceSquare[Black][Knight][i] = PieceValue[Knight] + MinorTable[m];
    PieceSquare[Black][Bishop][i] = PieceValue[Bishop] + MinorTable[m];
    PieceSquare[Black][Rook][i] = PieceValue[Rook];
    PieceSquare[Black][Queen][i] = PieceValue[Queen];
  }

  for (int colour = White; colour <= Black; ++colour) {
    // The king's tables depend on the opponent's pieces other than pawns, the shield on where
    // the king stands (the last king of the colour in index order; none without a king).
    int opposingMaterial = 0;
    int kingIndex = -1;
    for (int i = 0; i < kBoardSize; ++i) {
      if (Color[i] == 1 - colour && Piece[i] >= Knight && Piece[i] <= Queen)
        opposingMaterial += PieceValue[Piece[i]];
      if (Color[i] == colour && Piece[i] == King) kingIndex = i;
    }
    const bool middleGame = opposingMaterial > kMiddleGameMaterial;
    const int kingFile = kingIndex < 0 ? -1 : FileOfIndex(kingIndex);
    for (int i = 0; i < kBoardSize; ++i) {
      const int g = colour == White ? i : Mirror[i];  // the grid entry this colour reads
      PieceSquare[colour][King][i] = middleGame ? KingMiddleTable[g] : KingEndTable[g];
      if (!middleGame || kingFile < 0) continue;
      if (kingFile >= 5) PieceSquare[colour][Pawn][i] += KingSideShield[g];
      if (kingFile <= 2) PieceSquare[colour][Pawn][i] += QueenSideShield[g];
    }
  }
  std::fill(std::begin(pawnTable_), std::end(pawnTable_), PawnEntry{});
  RecountPieceSquare();
}

void TEngine::RecountPieceSquare() {
  for (int colour = White; colour <= Black; ++colour) {
    pieceSquareSum_[colour] = 0;
    for (int piece = Pawn; piece <= King; ++piece) {
      for (Bitboard set = pieces_[colour][piece]; set != 0; set &= set - 1) {
        pieceSquareSum_[colour] += PieceSquare[colour][piece][LowestIndex(set)];
      }
    }
  }
}

namespace {

// The files (bit f for file f) holding at least one square of the set.
constexpr unsigned FilesOf(Bitboard set) {
  set |= set >> 32;
  set |= set >> 16;
  set |= set >> 8;
  return static_cast<unsigned>(set & 0xFF);
}

// Files next to file f (bit f - 1 and bit f + 1 where they exist).
constexpr unsigned NeighbourFiles(int f) { return ((1u << f) >> 1) | (((1u << f) << 1) & 0xFF); }

static_assert(FilesOf(Bit(8) | Bit(63)) == 0x81 && NeighbourFiles(0) == 2 && NeighbourFiles(7) == 0x40);

}  // namespace

int TEngine::PawnStructure(Bitboard whitePawns, Bitboard blackPawns, const unsigned (&pawnFiles)[2]) const {
  // Both sets mixed into the slot's index; the entry keeps the sets whole, so it never answers
  // for another structure.
  const Bitboard mixed = (whitePawns ^ (blackPawns * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
  PawnEntry& entry = pawnTable_[mixed >> (64 - kPawnTableBits)];
  if (entry.pawns[White] == whitePawns && entry.pawns[Black] == blackPawns) return entry.score;

  // Each side's pawns give a set of files (bit f for file f), so "no pawn on the file" and "a
  // neighbour file has a pawn" are single bit tests; "more than one on the file" is read off
  // the pawn bitboard.
  const Bitboard pawnSets[2] = {whitePawns, blackPawns};
  int score[2] = {0, 0};
  for (int c = White; c <= Black; ++c) {
    const int o = 1 - c;
    const Bitboard ownPawns = pawnSets[c];
    for (Bitboard pawns = ownPawns; pawns != 0; pawns &= pawns - 1) {
      const int i = LowestIndex(pawns);
      const int f = FileOfIndex(i);
      if ((ownPawns & FileMask(f) & ~Bit(i)) != 0) score[c] -= kDoubledPawn;
      if ((pawnFiles[c] & NeighbourFiles(f)) == 0) {
        score[c] -= kIsolatedPawn;
        if ((pawnFiles[o] & (1u << f)) == 0) score[c] -= kIsolatedOnOpenFile;
      }
      if ((pawnFiles[o] & (NeighbourFiles(f) | (1u << f))) == 0) {
        score[c] += 2 * PieceSquare[c][Pawn][i];  // passed: twice its whole value
      }
    }
  }
  entry = PawnEntry{{whitePawns, blackPawns}, score[White] - score[Black]};
  return entry.score;
}

int TEngine::Evaluate() const {
  // Material and piece-square values are kept summed move by move, the pawn structure's share
  // by pawn structure; rook files are read off the pawn files.
  const Bitboard pawns[2] = {pieces_[White][Pawn], pieces_[Black][Pawn]};
  const unsigned pawnFiles[2] = {FilesOf(pawns[White]), FilesOf(pawns[Black])};
  int score[2] = {pieceSquareSum_[White] + PawnStructure(pawns[White], pawns[Black], pawnFiles),
                  pieceSquareSum_[Black]};

  for (int c = White; c <= Black; ++c) {
    const int o = 1 - c;
    for (Bitboard rooks = pieces_[c][Rook]; rooks != 0; rooks &= rooks - 1) {
      const unsigned file = 1u << FileOfIndex(LowestIndex(rooks));
      if ((pawnFiles[c] & file) == 0) {
        score[c] += kRookHalfOpenFile;
        if ((pawnFiles[o] & file) == 0) score[c] += kRookOpenFile;
      }
    }
  }

  // The search is negamax: the score is always the side to move's.
  return std::clamp(score[Side] - score[OtherSide], -kMaxEvaluation, kMaxEvaluation);
}

}  // namespace engine
