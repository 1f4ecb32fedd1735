#pragma once
// The squares a piece attacks on a given board, as sets: the sliders' reach stops at the first
// occupied square of each ray (which it attacks). Used by the evaluation's mobility and king
// safety terms and by the exchange evaluator.

#include "Bitboards.h"

namespace engine {

/// The reach along one ray: every square up to and including the nearest occupied one.
/// `raising`: the ray runs towards higher indices (its nearest square is the lowest bit).
inline Bitboard RayReach(const std::array<Bitboard, kBoardSize>& ray, bool raising, int index,
                         Bitboard occupied) {
  const Bitboard reach = ray[static_cast<std::size_t>(index)];
  const Bitboard blockers = reach & occupied;
  if (blockers == 0) return reach;
  return reach & ~ray[static_cast<std::size_t>(raising ? LowestIndex(blockers) : HighestIndex(blockers))];
}

inline Bitboard BishopAttacks(int index, Bitboard occupied) {
  return RayReach(RayUpLeft, false, index, occupied) | RayReach(RayUpRight, false, index, occupied) |
         RayReach(RayDownLeft, true, index, occupied) | RayReach(RayDownRight, true, index, occupied);
}

inline Bitboard RookAttacks(int index, Bitboard occupied) {
  return RayReach(RayUp, false, index, occupied) | RayReach(RayLeft, false, index, occupied) |
         RayReach(RayRight, true, index, occupied) | RayReach(RayDown, true, index, occupied);
}

/// The squares the pawns of a colour attack (White's move towards index 0).
inline Bitboard PawnAttacks(int colour, Bitboard pawns) {
  const Bitboard notFileA = ~FileMask(0);
  const Bitboard notFileH = ~FileMask(7);
  if (colour == White) return ((pawns & notFileA) >> 9) | ((pawns & notFileH) >> 7);
  return ((pawns & notFileA) << 7) | ((pawns & notFileH) << 9);
}

}  // namespace engine
