// Position keys: one fixed pseudo-random number per piece on a square, per castling right set,
// per en passant file and for black to move; a position's key is the exclusive or of its parts.

#include <array>

#include "Engine.h"

namespace engine {

namespace {

// Fixed numbers from a 64-bit mixing generator, made at compile time so that keys are the same
// in every run and every program.
constexpr std::uint64_t Mix(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

struct KeyParts {
  std::uint64_t pieces[2][6][kBoardSize] = {};
  std::uint64_t castling[16] = {};
  std::uint64_t enPassantFile[8] = {};
  std::uint64_t blackToMove = 0;
};

constexpr KeyParts kParts = [] {
  KeyParts parts;
  std::uint64_t state = 0x5A7C3E1F00000001ull;
  for (auto& colour : parts.pieces) {
    for (auto& piece : colour) {
      for (std::uint64_t& square : piece) square = Mix(state);
    }
  }
  for (std::uint64_t& rights : parts.castling) rights = Mix(state);
  for (std::uint64_t& file : parts.enPassantFile) file = Mix(state);
  parts.blackToMove = Mix(state);
  return parts;
}();

}  // namespace

PositionKey TEngine::Key() const {
  PositionKey key = Side == Black ? kParts.blackToMove : 0;
  for (int colour = White; colour <= Black; ++colour) {
    for (int piece = Pawn; piece <= King; ++piece) {
      for (Bitboard set = pieces_[colour][piece]; set != 0; set &= set - 1) {
        key ^= kParts.pieces[colour][piece][LowestIndex(set)];
      }
    }
  }
  key ^= kParts.castling[Castle & 15];
  if (EpSquare >= 0) key ^= kParts.enPassantFile[FileOfIndex(EpSquare)];
  return key;
}

}  // namespace engine
