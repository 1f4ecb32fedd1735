/*
 * Grades moves by comparing expected scores between 0 and 1 before and after them. FromEvaluation
 * and Ended build the PositionScore values, Judge turns a pair of them into a Judgement, and
 * Accuracy averages over the drops. Scores are stored from white's side and switched to the
 * mover's by the helpers here, so Judge needs no separate case for black.
 */
#include "ReviewMarks.h"

#include <algorithm>
#include <cmath>

namespace review {
namespace {

constexpr double kPawnsPerDecade = 400;  // centipawns that multiply the odds by ten
constexpr double kAccuracyFalloff = 4;

/// The mover's share of an expected score.
double ForMover(const PositionScore& score, bool white) {
  return white ? score.WhiteExpected : 1 - score.WhiteExpected;
}
/// Whether the mover can force mate there, or has already mated.
bool MoverMates(const PositionScore& score, bool white) {
  // Ended leaves Mate at 0, so a finished mate shows only in the score; the exact comparison holds
  // because Ended stores plain 0.0, 0.5 or 1.0.
  return (white ? score.Mate > 0 : score.Mate < 0) || (score.Over && ForMover(score, white) == 1);
}
bool MoverIsMated(const PositionScore& score, bool white) {
  return (white ? score.Mate < 0 : score.Mate > 0) || (score.Over && ForMover(score, white) == 0);
}

}  // namespace

double ExpectedScore(int centipawns) { return 1 / (1 + std::pow(10.0, -centipawns / kPawnsPerDecade)); }

PositionScore FromEvaluation(const pgn::Evaluation& eval) {
  if (eval.Mate && eval.Value != 0) return PositionScore{eval.Value > 0 ? 1.0 : 0.0, eval.Value, false};
  return PositionScore{ExpectedScore(eval.Value), 0, false};
}

PositionScore Ended(bool sideToMoveMated, bool whiteToMove) {
  if (!sideToMoveMated) return PositionScore{0.5, 0, true};
  return PositionScore{whiteToMove ? 0.0 : 1.0, 0, true};
}

Judgement Judge(const PositionScore& before, const PositionScore& after, bool whiteMoved) {
  Judgement judged;
  // White going from 0 to -100 centipawns falls from 0.50 to about 0.36, a drop of 0.14 and so a
  // mistake; a move that raises the mover's score counts as 0.
  judged.Drop = std::clamp(ForMover(before, whiteMoved) - ForMover(after, whiteMoved), 0.0, 1.0);
  judged.MissedMate = MoverMates(before, whiteMoved) && !MoverMates(after, whiteMoved);
  judged.AllowedMate = !MoverIsMated(before, whiteMoved) && MoverIsMated(after, whiteMoved);
  // Tested from worst to mildest; the mate flags decide even when the drop is small.
  if (judged.Drop >= kBlunderDrop || judged.AllowedMate)
    judged.Marked = Mark::Blunder;
  else if (judged.Drop >= kMistakeDrop || judged.MissedMate)
    judged.Marked = Mark::Mistake;
  else if (judged.Drop >= kInaccuracyDrop)
    judged.Marked = Mark::Inaccuracy;
  return judged;
}

int GlyphOf(Mark mark) {
  switch (mark) {
    case Mark::Inaccuracy:
      return 6;
    case Mark::Mistake:
      return 2;
    case Mark::Blunder:
      return 4;
    default:
      return 0;
  }
}

double MoveAccuracy(double drop) { return 100 * std::exp(-kAccuracyFalloff * std::clamp(drop, 0.0, 1.0)); }

double Accuracy(const std::vector<Judgement>& moves) {
  if (moves.empty()) return 100;
  double sum = 0;
  for (const Judgement& move : moves) sum += MoveAccuracy(move.Drop);
  return sum / static_cast<double>(moves.size());
}

}  // namespace review
