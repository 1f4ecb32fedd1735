#include "Motifs.h"

#include <algorithm>
#include <vector>

#include "BoardRules.h"

namespace puzzles {

namespace {

using training::Theme;

constexpr int kKingValue = 100;
// At most this much material besides pawns a side (a queen and a minor piece, or two rooks and
// a minor piece) counts as an endgame.
constexpr int kEndgameMaterial = 13;
// A sacrifice gives up at least this much material on the way (pawn units).
constexpr int kSacrificedMaterial = 2;

int ValueOf(char letter) {
  switch (rules::LowerLetter(letter)) {
    case 'p':
      return 1;
    case 'n':
    case 'b':
      return 3;
    case 'r':
      return 5;
    case 'q':
      return 9;
    case 'k':
      return kKingValue;
    default:
      return 0;
  }
}

char At(const rules::BoardArray& board, Square s) { return board[static_cast<std::size_t>(SquareNumber(s))]; }
bool IsWhite(char letter) { return rules::ColorOfLetter(letter) == 1; }
bool IsEmpty(char letter) { return rules::ColorOfLetter(letter) < 0; }

Square Offset(Square s, rules::Step step) { return SquareAt(FileOf(s) + step.File, RankOf(s) + step.Rank); }

bool Slides(char letter, bool diagonal) {
  const char lower = rules::LowerLetter(letter);
  return lower == 'q' || (diagonal ? lower == 'b' : lower == 'r');
}

/// The squares the piece on `from` attacks: every square it could take on, up to and with the
/// first piece on each line.
std::vector<Square> AttacksOf(const rules::BoardArray& board, Square from) {
  const char letter = At(board, from);
  std::vector<Square> targets;
  const auto add = [&targets](Square s) {
    if (s != Square::None) targets.push_back(s);
  };
  switch (rules::LowerLetter(letter)) {
    case 'p': {
      const int forward = IsWhite(letter) ? 1 : -1;
      add(Offset(from, {1, forward}));
      add(Offset(from, {-1, forward}));
      break;
    }
    case 'n':
      for (const rules::Step step : rules::kKnightSteps) add(Offset(from, step));
      break;
    case 'k':
      for (const auto& steps : {rules::kDiagonals, rules::kStraights}) {
        for (const rules::Step step : steps) add(Offset(from, step));
      }
      break;
    default:
      for (const bool diagonal : {true, false}) {
        if (!Slides(letter, diagonal)) continue;
        for (const rules::Step step : diagonal ? rules::kDiagonals : rules::kStraights) {
          for (Square s = Offset(from, step); s != Square::None; s = Offset(s, step)) {
            targets.push_back(s);
            if (!IsEmpty(At(board, s))) break;
          }
        }
      }
  }
  return targets;
}

bool AttackedBy(const rules::BoardArray& board, Square target, bool white) {
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square s = SquareFromNumber(n);
    const char letter = At(board, s);
    if (IsEmpty(letter) || IsWhite(letter) != white) continue;
    const std::vector<Square> attacks = AttacksOf(board, s);
    if (std::find(attacks.begin(), attacks.end(), target) != attacks.end()) return true;
  }
  return false;
}

/// Material besides the kings, the solver's minus the opponent's.
int MaterialBalance(const rules::BoardArray& board, bool solverWhite) {
  int balance = 0;
  for (int n = 1; n <= kSquareCount; ++n) {
    const char letter = board[static_cast<std::size_t>(n)];
    if (IsEmpty(letter) || rules::LowerLetter(letter) == 'k') continue;
    balance += IsWhite(letter) == solverWhite ? ValueOf(letter) : -ValueOf(letter);
  }
  return balance;
}

bool IsEndgame(const rules::BoardArray& board) {
  int pieces[2] = {0, 0};
  for (int n = 1; n <= kSquareCount; ++n) {
    const char letter = board[static_cast<std::size_t>(n)];
    const char lower = rules::LowerLetter(letter);
    if (!IsEmpty(letter) && lower != 'p' && lower != 'k') pieces[IsWhite(letter) ? 1 : 0] += ValueOf(letter);
  }
  return pieces[0] <= kEndgameMaterial && pieces[1] <= kEndgameMaterial;
}

/// One position of the line with the move made there.
struct Step {
  rules::Position before;
  rules::Move move;
  rules::Position after;
  bool solver = false;
};

/// Whether a later move of the solver (after step `index`) takes on one of `squares`.
bool LaterCaptureOn(const std::vector<Step>& steps, std::size_t index, const std::vector<Square>& squares) {
  for (std::size_t i = index + 1; i < steps.size(); ++i) {
    if (!steps[i].solver || IsEmpty(At(steps[i].before.Board, steps[i].move.To))) continue;
    if (std::find(squares.begin(), squares.end(), steps[i].move.To) != squares.end()) return true;
  }
  return false;
}

/// The moved piece attacks two pieces or more, each the king, worth more than it, or left
/// undefended, and the solver later takes one of them.
bool IsFork(const std::vector<Step>& steps, std::size_t index) {
  const Step& step = steps[index];
  const rules::BoardArray& board = step.after.Board;
  const char mover = At(board, step.move.To);
  std::vector<Square> targets;
  for (const Square s : AttacksOf(board, step.move.To)) {
    const char victim = At(board, s);
    if (IsEmpty(victim) || IsWhite(victim) == IsWhite(mover) || rules::LowerLetter(victim) == 'p') continue;
    const bool undefended = !AttackedBy(board, s, IsWhite(victim));
    if (ValueOf(victim) > ValueOf(mover) || undefended) targets.push_back(s);
  }
  return targets.size() >= 2 && LaterCaptureOn(steps, index, targets);
}

/// The moved slider's lines after the move: the first piece each one meets and the piece behind
/// it, both the opponent's. A pin when the piece behind is worth more (or is the king) and the
/// solver later takes the pinned piece; a skewer when the front piece is worth more (or is the
/// king) and the solver later takes the one behind.
void PinsAndSkewers(const std::vector<Step>& steps, std::size_t index, bool& pin, bool& skewer) {
  const Step& step = steps[index];
  const rules::BoardArray& board = step.after.Board;
  const Square from = step.move.To;
  const char mover = At(board, from);
  for (const bool diagonal : {true, false}) {
    if (!Slides(mover, diagonal)) continue;
    for (const rules::Step direction : diagonal ? rules::kDiagonals : rules::kStraights) {
      Square front = Offset(from, direction);
      while (front != Square::None && IsEmpty(At(board, front))) front = Offset(front, direction);
      if (front == Square::None || IsWhite(At(board, front)) == IsWhite(mover)) continue;
      Square behind = Offset(front, direction);
      while (behind != Square::None && IsEmpty(At(board, behind))) behind = Offset(behind, direction);
      if (behind == Square::None || IsWhite(At(board, behind)) == IsWhite(mover)) continue;
      const int frontValue = ValueOf(At(board, front));
      const int behindValue = ValueOf(At(board, behind));
      if (behindValue > frontValue && frontValue > 1 && LaterCaptureOn(steps, index, {front})) pin = true;
      if (frontValue > behindValue && behindValue > 1 && LaterCaptureOn(steps, index, {behind}))
        skewer = true;
    }
  }
}

/// Moving off a line uncovers another piece of the solver's, which now attacks the king or a
/// piece the solver later takes.
bool IsDiscoveredAttack(const std::vector<Step>& steps, std::size_t index) {
  const Step& step = steps[index];
  const rules::BoardArray& board = step.after.Board;
  const bool white = step.before.WhiteToMove;
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square s = SquareFromNumber(n);
    const char letter = At(board, s);
    if (s == step.move.To || IsEmpty(letter) || IsWhite(letter) != white) continue;
    const std::vector<Square> before = AttacksOf(step.before.Board, s);
    // Only the squares the moved piece uncovered: those the piece reaches now and did not before.
    if (std::find(before.begin(), before.end(), step.move.From) == before.end()) continue;
    for (const Square target : AttacksOf(board, s)) {
      const char victim = At(board, target);
      if (IsEmpty(victim) || IsWhite(victim) == white || target == step.move.From) continue;
      if (std::find(before.begin(), before.end(), target) != before.end()) continue;
      if (rules::LowerLetter(victim) == 'k' || LaterCaptureOn(steps, index, {target})) return true;
    }
  }
  return false;
}

/// The mated king stands on its first rank, held in by its own pieces in front of it, and the
/// rook or queen that just moved gives the check along that rank.
bool IsBackRankMate(const Step& last) {
  const rules::BoardArray& board = last.after.Board;
  const bool whiteKing = last.after.WhiteToMove;
  const char king = whiteKing ? 'K' : 'k';
  Square kingSquare = Square::None;
  for (int n = 1; n <= kSquareCount; ++n) {
    if (board[static_cast<std::size_t>(n)] == king) kingSquare = SquareFromNumber(n);
  }
  const int backRank = whiteKing ? 1 : 8;
  const char checker = rules::LowerLetter(At(board, last.move.To));
  if (kingSquare == Square::None || RankOf(kingSquare) != backRank || RankOf(last.move.To) != backRank)
    return false;
  if (checker != 'r' && checker != 'q') return false;
  const int forward = whiteKing ? 1 : -1;
  for (int file = -1; file <= 1; ++file) {
    const Square s = Offset(kingSquare, {file, forward});
    if (s == Square::None) continue;
    const char piece = At(board, s);
    if (IsEmpty(piece) || IsWhite(piece) != whiteKing) return false;
  }
  return true;
}

}  // namespace

std::uint32_t ThemesOfLine(const training::Puzzle& puzzle, bool holding) {
  training::Puzzle themes;
  std::vector<Step> steps;
  rules::Position position = puzzle.Start.Position;
  const bool solverWhite = position.WhiteToMove;
  const int startBalance = MaterialBalance(position.Board, solverWhite);
  int lowestBalance = startBalance;
  for (std::size_t i = 0; i < puzzle.Line.size(); ++i) {
    Step step{position, puzzle.Line[i], position, i % 2 == 0};
    rules::Play(step.after, step.move);
    position = step.after;
    steps.push_back(step);
    if (!step.solver) lowestBalance = std::min(lowestBalance, MaterialBalance(position.Board, solverWhite));
  }
  const bool mate = training::IsMate(position);
  const int endBalance = MaterialBalance(position.Board, solverWhite);

  if (mate) {
    themes.Add(Theme::Mate);
    const Theme short_[] = {Theme::MateIn1, Theme::MateIn2, Theme::MateIn3};
    if (puzzle.SolverMoves() <= 3) themes.Add(short_[puzzle.SolverMoves() - 1]);
    if (IsBackRankMate(steps.back())) themes.Add(Theme::BackRankMate);
  }
  if (lowestBalance <= startBalance - kSacrificedMaterial && (mate || endBalance >= startBalance)) {
    themes.Add(Theme::Sacrifice);
  }
  if (IsEndgame(puzzle.Start.Position.Board)) themes.Add(Theme::Endgame);
  if (holding) themes.Add(Theme::DefensiveMove);

  const Step& first = steps.front();
  const char firstVictim = At(first.before.Board, first.move.To);
  if (!IsEmpty(firstVictim) && rules::LowerLetter(firstVictim) != 'p' &&
      !AttackedBy(first.before.Board, first.move.To, !solverWhite)) {
    themes.Add(Theme::HangingPiece);
  }
  for (std::size_t i = 0; i < steps.size(); i += 2) {
    const Step& step = steps[i];
    const char mover = rules::LowerLetter(At(step.before.Board, step.move.From));
    if (rules::IsPromotion(step.before, step.move.From, step.move.To)) themes.Add(Theme::Promotion);
    if (mover == 'p' && FileOf(step.move.From) != FileOf(step.move.To) &&
        IsEmpty(At(step.before.Board, step.move.To))) {
      themes.Add(Theme::EnPassant);
    }
    if (IsFork(steps, i)) themes.Add(Theme::Fork);
    bool pin = false;
    bool skewer = false;
    PinsAndSkewers(steps, i, pin, skewer);
    if (pin) themes.Add(Theme::Pin);
    if (skewer) themes.Add(Theme::Skewer);
    if (IsDiscoveredAttack(steps, i)) themes.Add(Theme::DiscoveredAttack);
  }
  return themes.Themes;
}

}  // namespace puzzles
