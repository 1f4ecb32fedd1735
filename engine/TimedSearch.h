#pragma once
// The search for play against the clock and for open-ended analysis: iterative deepening with
// aspiration windows, principal-variation search, a transposition table, null-move pruning,
// late-move reductions, killer and history ordering, a check extension, and a capture search
// that skips captures losing material by static exchange. It scores with the positional
// evaluation and plays on the engine's own board (TEngine is its friend's board).
//
// Asked for several best lines, it finds them all in each iteration, with the same table and
// history: line 1 among all the root moves, then line 2 with line 1's first move left out, and
// so on, each with its own aspiration window around its score of the iteration before.
//
// Its working arrays are fixed members; only making or resizing the table allocates. The table
// is the engine's (its own or one lent to it): the helpers of a parallel search share it, each
// with a TimedSearch of its own, its own killers and history, and a few depths of its own to
// skip, so that the threads spread over neighbouring depths and fill the table for each other.

#include <array>

#include "MoveRules.h"
#include "PlayingStrength.h"
#include "SearchLimits.h"
#include "TranspositionTable.h"
#include "Types.h"

namespace engine {

class TEngine;

class TimedSearch {
 public:
  /// `helper`: 0 for the search whose results count, 1 and up for the helpers of a parallel
  /// search. The table is the board's to give (UseTable) before the first search.
  TimedSearch(TEngine& board, int helper);

  /// The table to search with; it must outlive the searches.
  void UseTable(TranspositionTable& table) { table_ = &table; }
  /// Readies the table for a new search (the main search's, before any thread searches).
  void BeginSearch();
  /// Searches the board's position within the board's limits (set by TEngine::ChooseMove) and
  /// records the finished iterations' results on the board, as the depth search does.
  void Run();

  /// The move to play after a search of `position` within `limits` on `engine` ended before
  /// its first iteration did (a stop or a budget at once): the move the table keeps for the
  /// position, or else the best of a one-ply look (a search of depth 1 that nothing stops,
  /// over the root moves the limits allow). The empty move when the position has none.
  static Move MoveAtHand(TEngine& engine, const rules::Setup& position, const SearchLimits& limits);

 private:
  int Node(int alpha, int beta, int depth, bool pvNode, bool nullAllowed);
  int Captures(int alpha, int beta);
  int RootIteration(int depth, int previousScore);
  /// Finds the iteration's lines one after the other, reporting each; false once stopped.
  bool FindLines(int depth);
  /// Whether a root move is the first of a line already found in this iteration.
  bool LeftOut(Move move) const;
  bool IsDraw() const;
  void ScoreMoves(Move tableMove);
  void ScoreCaptures();
  int StaticExchange(Move move) const;
  void Reward(Move move, int depth);
  void MakeNullMove();
  void UndoNullMove();
  void UpdateLine(Move move);
  int Evaluate() const;

  /// Whether this helper leaves out the iteration of `depth` (never the main search).
  bool Skips(int depth) const;

  TEngine& board_;
  TranspositionTable* table_ = nullptr;
  const int helper_;
  std::array<std::array<Move, 2>, kMaxPly> killers_{};
  int history_[2][kBoardSize][kBoardSize] = {};
  PositionKey keys_[kMaxPly] = {};
  Move line_[kMaxPly][kMaxPly] = {};
  int lineLength_[kMaxPly] = {};
  // What a null move changed, per ply.
  int nullEpSquare_[kMaxPly] = {};
  int nullFifty_[kMaxPly] = {};
  // The best lines: those of the running iteration as it finds them, the others still the
  // iteration before's (their scores centre the aspiration windows, their first moves are
  // tried first). The root leaves out the first moves of the first `excluded_` lines.
  struct FoundLine {
    int score = 0;
    int length = 0;
    Move moves[kMaxPly] = {};
  };
  std::array<FoundLine, kMaxLines> lines_{};
  int lineCount_ = 1;
  int excluded_ = 0;
  // The faults of a limited strength (none at full strength), and the rating the table's
  // entries were found at: a weaker player's findings are no use to a stronger one.
  StrengthTraits traits_;
  int tableRating_ = 0;
};

}  // namespace engine
