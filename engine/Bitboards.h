#pragma once
// Sets of squares as 64-bit masks (bit i is engine index i), and the attack tables built from
// the same frame steps the generator walks. They let the attack test look outwards from the
// attacked square instead of trying every piece of the attacking side: the answer is the
// same, found in a few table look-ups.

#include <bit>
#include <cstdint>

#include "Tables.h"

namespace engine {

using Bitboard = std::uint64_t;

constexpr Bitboard Bit(int index) { return Bitboard{1} << index; }
/// Lowest and highest index of a non-empty set.
inline int LowestIndex(Bitboard set) { return std::countr_zero(set); }
inline int HighestIndex(Bitboard set) { return 63 - std::countl_zero(set); }

namespace detail {

// Squares one frame step (Offsets[piece][k]) reaches from each index, on an empty board.
constexpr std::array<Bitboard, kBoardSize> StepTargets(int piece) {
  std::array<Bitboard, kBoardSize> targets{};
  for (int i = 0; i < kBoardSize; ++i) {
    for (int k = 0; k < OffsetCount[piece]; ++k) {
      const int n = Mailbox[MailboxIndex[i] + Offsets[piece][k]];
      if (n != -1) targets[i] |= Bit(n);
    }
  }
  return targets;
}

// The squares a pawn of each colour on each index attacks, exactly as the generator and the
// attack test define them: nothing for a pawn already on its last rank.
constexpr std::array<std::array<Bitboard, kBoardSize>, 2> PawnTargets() {
  std::array<std::array<Bitboard, kBoardSize>, 2> targets{};
  for (int i = 0; i < kBoardSize; ++i) {
    if (i >= 8) {
      if (i % 8 != 0) targets[White][i] |= Bit(i - 9);
      if (i % 8 != 7) targets[White][i] |= Bit(i - 7);
    }
    if (i < 56) {
      if (i % 8 != 0) targets[Black][i] |= Bit(i + 7);
      if (i % 8 != 7) targets[Black][i] |= Bit(i + 9);
    }
  }
  return targets;
}

// Reverse of PawnTargets: the indices from which a pawn of the colour attacks each index.
constexpr std::array<std::array<Bitboard, kBoardSize>, 2> PawnSources() {
  const auto targets = PawnTargets();
  std::array<std::array<Bitboard, kBoardSize>, 2> sources{};
  for (int c = White; c <= Black; ++c) {
    for (int i = 0; i < kBoardSize; ++i) {
      for (int sq = 0; sq < kBoardSize; ++sq) {
        if (targets[c][i] & Bit(sq)) sources[c][sq] |= Bit(i);
      }
    }
  }
  return sources;
}

// Squares a slider passes walking from each index along one frame step, on an empty board.
constexpr std::array<Bitboard, kBoardSize> Ray(int step) {
  std::array<Bitboard, kBoardSize> ray{};
  for (int i = 0; i < kBoardSize; ++i) {
    for (int n = Mailbox[MailboxIndex[i] + step]; n != -1; n = Mailbox[MailboxIndex[n] + step])
      ray[i] |= Bit(n);
  }
  return ray;
}

// Whether a piece's frame steps, in table order, reach ever higher indices (seen from a
// central square): then its one-step targets, taken lowest index first, keep that order.
constexpr bool StepsRaiseIndex(int piece) {
  const int centre = 27;  // d5: every step lands on the board
  int last = -1;
  for (int k = 0; k < OffsetCount[piece]; ++k) {
    const int n = Mailbox[MailboxIndex[centre] + Offsets[piece][k]];
    if (n <= last) return false;
    last = n;
  }
  return true;
}

}  // namespace detail

inline constexpr auto KnightReach = detail::StepTargets(Knight);
inline constexpr auto KingReach = detail::StepTargets(King);
/// PawnAttackers[c][sq]: where a pawn of colour c must stand to attack sq.
inline constexpr auto PawnAttackers = detail::PawnSources();

// Rays by frame step. Steps that raise the index (+1, +9, +10, +11) meet their nearest square
// at the lowest bit of a set along the ray, the others at the highest.
inline constexpr auto RayUpLeft = detail::Ray(-11);
inline constexpr auto RayUp = detail::Ray(-10);
inline constexpr auto RayUpRight = detail::Ray(-9);
inline constexpr auto RayLeft = detail::Ray(-1);
inline constexpr auto RayRight = detail::Ray(1);
inline constexpr auto RayDownLeft = detail::Ray(9);
inline constexpr auto RayDown = detail::Ray(10);
inline constexpr auto RayDownRight = detail::Ray(11);

static_assert(KnightReach[0] == (Bit(10) | Bit(17)));
// The generator relies on this to list knight and king moves in the order of their steps.
static_assert(detail::StepsRaiseIndex(Knight) && detail::StepsRaiseIndex(King));
static_assert(PawnAttackers[White][19] == (Bit(26) | Bit(28)));  // d6 is attacked from c5 and e5
static_assert(PawnAttackers[White][7] == Bit(14));               // h8 only from g7
static_assert(RayDown[0] == (Bit(8) | Bit(16) | Bit(24) | Bit(32) | Bit(40) | Bit(48) | Bit(56)));

/// The 8 files as masks, a-file first.
inline constexpr Bitboard FileMask(int file) { return Bitboard{0x0101010101010101} << file; }

}  // namespace engine
