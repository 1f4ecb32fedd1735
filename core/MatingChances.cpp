#include "MatingChances.h"

#include "Square.h"

namespace rules {

namespace {

/// What one side has besides its king.
struct Force {
  int Knights = 0;
  int LightBishops = 0;
  int DarkBishops = 0;
  bool Heavy = false;  // a pawn, a rook or a queen: mate is always possible with it
  bool Bare() const { return !Heavy && Knights == 0 && LightBishops == 0 && DarkBishops == 0; }
};

// a1 is dark: a square is light when its file and rank have different parity.
bool LightSquare(Square s) { return (FileOf(s) + RankOf(s)) % 2 == 1; }

Force ForceOf(const BoardArray& board, bool white) {
  Force force;
  for (int n = 1; n <= kSquareCount; ++n) {
    const char c = board[static_cast<std::size_t>(n)];
    if (ColorOfLetter(c) != (white ? 1 : 0)) continue;
    switch (LowerLetter(c)) {
      case 'k':
        break;
      case 'n':
        ++force.Knights;
        break;
      case 'b':
        ++(LightSquare(SquareFromNumber(n)) ? force.LightBishops : force.DarkBishops);
        break;
      default:
        force.Heavy = true;
    }
  }
  return force;
}

}  // namespace

bool CanStillMate(const BoardArray& board, bool white) {
  const Force own = ForceOf(board, white);
  const Force other = ForceOf(board, !white);
  if (own.Bare()) return false;
  const int bishops = own.LightBishops + own.DarkBishops;
  if (own.Heavy || own.Knights >= 2 || (own.Knights == 1 && bishops > 0) ||
      (own.LightBishops > 0 && own.DarkBishops > 0))
    return true;
  // A lone knight mates only a king hemmed in by its own pieces.
  if (own.Knights == 1) return !other.Bare();
  // Bishops of one colour never attack the other colour: the king standing there is mated only
  // with a blocker that is not a bishop of the same colour.
  const bool ownLight = own.LightBishops > 0;
  return other.Heavy || other.Knights > 0 || (ownLight ? other.DarkBishops : other.LightBishops) > 0;
}

}  // namespace rules
