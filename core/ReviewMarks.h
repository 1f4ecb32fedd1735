#pragma once
// Judging the moves of a reviewed game from the evaluations of its positions: an evaluation
// becomes the expected score of each side on a logistic curve, a move is judged by how much
// it lowered its own side's expected score, and a side's accuracy comes from those drops.
// Plain C++: no window, no engine.

#include <vector>

#include "Pgn.h"

namespace review {

/// A reviewed position: white's expected score and any forced mate seen there.
struct PositionScore {
  double WhiteExpected = 0.5;  // 0 (black wins) to 1 (white wins)
  int Mate = 0;                // moves to mate: above 0 white mates, below 0 black mates
  bool Over = false;           // the game has ended there (mate or draw)
};

/// The expected score of a side ahead by so many centipawns: 1 / (1 + 10^(-cp / 400)).
double ExpectedScore(int centipawns);
/// White's expected score for an evaluation from white's side, on ExpectedScore's curve; a
/// forced mate is a sure win.
PositionScore FromEvaluation(const pgn::Evaluation& eval);
/// A position where the game has ended: the side to move mated, or a draw.
PositionScore Ended(bool sideToMoveMated, bool whiteToMove);

/// Drops in expected score from which a move is marked.
inline constexpr double kInaccuracyDrop = 0.05;  // "?!"
inline constexpr double kMistakeDrop = 0.10;     // "?"
inline constexpr double kBlunderDrop = 0.20;     // "??"

enum class Mark { None, Inaccuracy, Mistake, Blunder };

struct Judgement {
  Mark Marked = Mark::None;
  double Drop = 0;           // of the mover's expected score, 0 to 1
  bool MissedMate = false;   // the mover had a forced mate and let it go
  bool AllowedMate = false;  // the move let the opponent force mate
};

/// The move between two reviewed positions, made by white or black. A missed mate is at
/// least a mistake, an allowed mate a blunder.
Judgement Judge(const PositionScore& before, const PositionScore& after, bool whiteMoved);

/// The glyph a mark is written with: $6 "?!", $2 "?", $4 "??"; 0 for none.
int GlyphOf(Mark mark);

/// A move's accuracy, 100 for a move that lost nothing: 100 * e^(-4 * drop).
double MoveAccuracy(double drop);
/// A side's accuracy: the mean of its moves' accuracies; 100 for a side without moves.
double Accuracy(const std::vector<Judgement>& moves);

}  // namespace review
