// An independent legal-move generator for the differential test of the game's rules: a 0x88
// board, pseudo-legal generation, then each move made on a copy and the own king tested.
// Written apart from the game's code on purpose, so that a shared mistake is unlikely.

#include <algorithm>
#include <array>

#include "CoreTestSupport.h"

namespace {

using Board = std::array<char, 128>;  // 0x88: index = 16 * rank + file, ranks and files 0..7

// Number 1 (a8) becomes 16 * 7 + 0 = 112 and number 57 (a1) becomes 0. Ranks count upwards here
// and downwards in the numbers.
int ToIndex(int number) { return 16 * (7 - (number - 1) / 8) + (number - 1) % 8; }
int ToNumber(int index) { return (7 - index / 16) * 8 + index % 16 + 1; }
// A step over an edge sets bit 3 or bit 7: h1 is 7, and 7 + 1 = 8 is off. Negative indices are
// caught as well, a1 - 1 = -1 having both bits set. This must be asked before the board is
// indexed.
bool Off(int index) { return (index & 0x88) != 0; }
bool IsWhite(char c) { return c >= 'A' && c <= 'Z'; }
bool IsBlack(char c) { return c >= 'a' && c <= 'z'; }
// A blank belongs to neither side.
bool Own(char c, bool white) { return white ? IsWhite(c) : IsBlack(c); }
char Lower(char c) { return IsWhite(c) ? static_cast<char>(c + 32) : c; }

constexpr std::array<int, 8> kKnight{33, 31, 18, 14, -33, -31, -18, -14};
constexpr std::array<int, 8> kKing{1, -1, 16, -16, 17, 15, -17, -15};
constexpr std::array<int, 4> kBishop{17, 15, -17, -15};
constexpr std::array<int, 4> kRook{1, -1, 16, -16};

// Looks outwards from the square for a piece that could reach it. Kings count as attackers, which
// is what keeps the two kings apart.
bool Attacked(const Board& b, int square, bool byWhite) {
  const int pawnFrom = byWhite ? -16 : 16;  // a white pawn attacks upwards, so it stands below
  for (const int side : {-1, 1}) {
    // For e4 (0x34) and white this looks at 0x23 and 0x25, that is d3 and f3.
    const int s = square + pawnFrom + side;
    if (!Off(s) && b[static_cast<std::size_t>(s)] == (byWhite ? 'P' : 'p')) return true;
  }
  const auto is = [&](int s, char lower) {
    const char c = b[static_cast<std::size_t>(s)];
    return Own(c, byWhite) && Lower(c) == lower;
  };
  for (const int d : kKnight)
    if (!Off(square + d) && is(square + d, 'n')) return true;
  for (const int d : kKing)
    if (!Off(square + d) && is(square + d, 'k')) return true;
  const auto slides = [&](const auto& dirs, char piece) {
    for (const int d : dirs) {
      // Blanks are passed over. The first piece met decides the direction, since it either attacks
      // or blocks whatever stands behind it.
      for (int s = square + d; !Off(s); s += d) {
        if (b[static_cast<std::size_t>(s)] == ' ') continue;
        if (is(s, piece) || is(s, 'q')) return true;
        break;
      }
    }
    return false;
  };
  return slides(kBishop, 'b') || slides(kRook, 'r');
}

int KingOf(const Board& b, bool white) {
  for (int s = 0; s < 128; ++s)
    if (!Off(s) && b[static_cast<std::size_t>(s)] == (white ? 'K' : 'k')) return s;
  return -1;
}

}  // namespace

// Returns pairs of square numbers from 1 to 64, sorted and without repeats. A promotion is one
// pair, whatever piece is chosen, and a short position text leaves the remaining squares blank.
std::vector<std::pair<int, int>> ReferenceLegalMoves(const std::string& position, bool white,
                                                     CastleSet castling, Square enPassant) {
  Board b;
  b.fill(' ');
  for (int n = 1; n <= 64 && n <= static_cast<int>(position.size()); ++n)
    b[static_cast<std::size_t>(ToIndex(n))] = position[static_cast<std::size_t>(n - 1)];
  // No target on the board is -1, so without an en passant square the comparisons below never
  // match.
  const int ep = enPassant == Square::None ? -1 : ToIndex(SquareNumber(enPassant));
  const auto at = [&](int s) { return b[static_cast<std::size_t>(s)]; };

  std::vector<std::pair<int, int>> pseudo;
  for (int from = 0; from < 128; ++from) {
    if (Off(from) || !Own(at(from), white)) continue;
    const auto target = [&](int to) { return !Off(to) && !Own(at(to), white); };
    switch (Lower(at(from))) {
      case 'p': {
        const int up = white ? 16 : -16;
        const int startRank = white ? 1 : 6;
        if (!Off(from + up) && at(from + up) == ' ') {
          pseudo.emplace_back(from, from + up);
          // Asked only once the square in front is blank, so a double step cannot jump over a
          // piece. From the start rank two steps stay on the board, so no edge test is needed.
          if (from / 16 == startRank && at(from + 2 * up) == ' ') pseudo.emplace_back(from, from + 2 * up);
        }
        for (const int side : {-1, 1}) {
          const int to = from + up + side;
          if (Off(to)) continue;
          if ((at(to) != ' ' && !Own(at(to), white)) || to == ep) pseudo.emplace_back(from, to);
        }
        break;
      }
      case 'n':
        for (const int d : kKnight)
          if (target(from + d)) pseudo.emplace_back(from, from + d);
        break;
      case 'k':
        for (const int d : kKing)
          if (target(from + d)) pseudo.emplace_back(from, from + d);
        break;
      // Bishop, rook and queen share this branch, and the queen collects both sets of directions.
      default: {
        const char piece = Lower(at(from));
        std::vector<int> dirs;
        if (piece == 'b' || piece == 'q') dirs.insert(dirs.end(), kBishop.begin(), kBishop.end());
        if (piece == 'r' || piece == 'q') dirs.insert(dirs.end(), kRook.begin(), kRook.end());
        for (const int d : dirs) {
          for (int to = from + d; target(to); to += d) {
            pseudo.emplace_back(from, to);
            // The captured piece's square is a target, but the slide ends there. An own piece or
            // the edge ends it one step earlier, in the loop condition.
            if (at(to) != ' ') break;
          }
        }
      }
    }
  }

  // Castling: right, rook in the corner, empty path, king not in, through or into check.
  const int home = white ? 4 : 0x74;
  const char king = white ? 'K' : 'k', rook = white ? 'R' : 'r';
  const bool kingSide =
      castling.Contains(white ? CanStillCastle::WhiteKingSide : CanStillCastle::BlackKingSide);
  const bool queenSide =
      castling.Contains(white ? CanStillCastle::WhiteQueenSide : CanStillCastle::BlackQueenSide);
  // With the king on e1 (4) or e8 (0x74), the corner squares at +3 and -4 are on the board.
  if (at(home) == king) {
    if (kingSide && at(home + 3) == rook && at(home + 1) == ' ' && at(home + 2) == ' ' &&
        !Attacked(b, home, !white) && !Attacked(b, home + 1, !white) && !Attacked(b, home + 2, !white))
      pseudo.emplace_back(home, home + 2);
    // The b-file square must be empty for the rook to pass, but it may be attacked because the
    // king does not cross it.
    if (queenSide && at(home - 4) == rook && at(home - 1) == ' ' && at(home - 2) == ' ' &&
        at(home - 3) == ' ' && !Attacked(b, home, !white) && !Attacked(b, home - 1, !white) &&
        !Attacked(b, home - 2, !white))
      pseudo.emplace_back(home, home - 2);
  }

  std::vector<std::pair<int, int>> legal;
  for (const auto& [from, to] : pseudo) {
    Board after = b;
    // The pawn taken en passant stands behind the target: a white capture on e6 (0x54) clears e5
    // (0x44). It must be gone before the king is tested, since its leaving can open a line.
    if (Lower(at(from)) == 'p' && to == ep && at(to) == ' ')
      after[static_cast<std::size_t>(to - (white ? 16 : -16))] = ' ';
    after[static_cast<std::size_t>(to)] = at(from);
    after[static_cast<std::size_t>(from)] = ' ';
    const int k = KingOf(after, white);
    // A side without a king gets no legal moves, as the search then gives -1.
    if (k >= 0 && !Attacked(after, k, !white)) legal.emplace_back(ToNumber(from), ToNumber(to));
  }
  // Repeats are removed only between neighbours, so the sort has to come first.
  std::sort(legal.begin(), legal.end());
  legal.erase(std::unique(legal.begin(), legal.end()), legal.end());
  return legal;
}
