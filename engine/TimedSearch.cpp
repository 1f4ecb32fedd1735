#include "TimedSearch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "Attacks.h"
#include "Engine.h"
#include "PositionalEvaluation.h"

namespace engine {

namespace {

constexpr int kFiftyMoveLimit = 100;
// Exchange values (the king's only so that capturing it ends every exchange).
constexpr std::array<int, 7> kExchangeValue = {100, 320, 330, 500, 950, 20000, 0};

// Move ordering, best first: the table's move, winning and even captures and queen promotions
// by victim then attacker, the killers, the quiet moves by history, losing captures last.
constexpr int kTableMoveScore = 1 << 30;
constexpr int kGoodCaptureScore = 1 << 28;
constexpr int kKillerScore = 1 << 27;
constexpr int kHistoryLimit = 1 << 26;
constexpr int kBadCaptureScore = -(1 << 24);

// Aspiration: from depth 5 on, the window opens this far either side of the last score and
// doubles each time the score falls outside.
constexpr int kAspirationDepth = 5;
constexpr int kAspirationWindow = 30;

// Pruning margins (centipawns) near the leaves.
constexpr int kReverseFutilityMargin = 100;  // per ply of depth, up to depth 3
constexpr int kFutilityMargin = 150;         // per ply of depth, up to depth 2
constexpr int kDeltaMargin = 200;            // a capture that cannot bring alpha within this is skipped

int VictimOf(const TEngine& board, Move move) {
  return move.Has(EnPassantCapture) ? Pawn : board.PieceAt(move.To());
}

int ToTable(int score, int ply) {
  if (score >= kMateThreshold) return score + ply;
  if (score <= -kMateThreshold) return score - ply;
  return score;
}
int FromTable(int score, int ply) {
  if (score >= kMateThreshold) return score - ply;
  if (score <= -kMateThreshold) return score + ply;
  return score;
}

using ReductionTable = std::array<std::array<std::int8_t, kMaxPly>, kMaxPly>;

/// Late moves are searched less deep: the later and the deeper, the more. By depth, then by
/// the move's place among those searched.
ReductionTable MakeReductions() {
  ReductionTable reductions{};
  for (int depth = 1; depth < kMaxPly; ++depth) {
    for (int count = 1; count < kMaxPly; ++count) {
      const double r = 0.75 + std::log(depth) * std::log(count) / 2.25;
      reductions[depth][count] = static_cast<std::int8_t>(std::min(r, depth - 1.0));
    }
  }
  return reductions;
}
// Worked out once, when the program starts, for every engine and thread.
const ReductionTable kReductions = MakeReductions();

}  // namespace

TimedSearch::TimedSearch(TEngine& board, int helper) : board_(board), helper_(helper) {}

bool TimedSearch::Skips(int depth) const {
  if (helper_ == 0) return false;
  // Helpers in pairs: the first two skip every other depth (one the odd, one the even), the
  // next two two depths in four, and so on in blocks of up to four depths.
  const int k = helper_ - 1;
  const int block = 1 + (k / 2) % 4;
  const int phase = k % (2 * block);
  return ((depth + phase) / block) % 2 != 0;
}

Move TimedSearch::MoveAtHand(TEngine& engine, const rules::Setup& position, const SearchLimits& limits) {
  engine.CopyPosition(position);
  Move legal[TEngine::kMaxMovesPerPosition];
  const int count = engine.LegalMoves(legal);
  // An earlier search's result for this position, if it is a move the limits allow (the check
  // bits tell positions apart almost always; the legality test covers the rest).
  if (const std::optional<TableEntry> entry = engine.timed_->table_->Find(engine.Key())) {
    const Move kept = entry->move;
    const bool allowed =
        limits.rootMoves.empty() ||
        std::find(limits.rootMoves.begin(), limits.rootMoves.end(), kept) != limits.rootMoves.end();
    if (allowed && std::find(legal, legal + count, kept) != legal + count) return kept;
  }
  // A ply and the captures after it take a moment, and they keep a piece from being left en
  // prise where the first legal move would not.
  SearchLimits look;
  look.depth = 1;
  look.rootMoves = limits.rootMoves;
  look.earlierPositions = limits.earlierPositions;
  const std::atomic<bool> noStop{false};
  engine.ChooseMove(position, look, noStop);
  return engine.CompletedMove();
}

int TimedSearch::Evaluate() const {
  const int score = EvaluatePositionally(board_);
  if (traits_.misjudgement == 0) return score;
  return std::clamp(score + Misjudgement(traits_, board_.Key()), -(kMateThreshold - 1), kMateThreshold - 1);
}

void TimedSearch::BeginSearch() {
  const int rating = board_.limits_.rating;
  if (rating != tableRating_) table_->Clear();
  tableRating_ = rating;
  table_->NewSearch();
}

void TimedSearch::Run() {
  TEngine& b = board_;
  traits_ = b.limits_.rating > 0 ? TraitsOfRating(b.limits_.rating) : StrengthTraits{};
  for (auto& pair : killers_) pair = {};
  // History from the last search still orders well, but weaker.
  for (auto& side : history_) {
    for (auto& from : side) {
      for (int& value : from) value /= 8;
    }
  }
  int iterations = std::clamp(b.limits_.depth, kMinSearchDepth, kMaxIterations);
  if (traits_.horizon > 0) iterations = std::min(iterations, traits_.horizon);
  lineCount_ = std::clamp(b.limits_.lines, 1, kMaxLines);
  for (FoundLine& found : lines_) found = FoundLine{};
  for (int d = 1; d <= iterations; ++d) {
    if (b.Stopped()) break;
    if (d > 1 && b.limits_.deadline != nullptr &&
        b.limits_.deadline->SoftPassed(SearchDeadline::Clock::now()))
      break;
    if (d < iterations && Skips(d)) continue;
    b.iterationDepth_ = d;
    if (!FindLines(d)) break;
    bool enough = true;
    for (int i = 0; i < lineCount_; ++i) enough = enough && b.EnoughAfter(d, lines_[i].score);
    if (enough) break;
  }
}

bool TimedSearch::FindLines(int depth) {
  TEngine& b = board_;
  for (int i = 0; i < lineCount_; ++i) {
    excluded_ = i;
    const int score = RootIteration(depth, lines_[i].score);
    excluded_ = 0;
    if (b.Stopped()) return false;  // an interrupted line is not to be trusted
    if (i > 0 && lineLength_[0] == 0) {
      lineCount_ = i;  // no root move left: fewer moves than lines
      break;
    }
    FoundLine& found = lines_[i];
    found.score = score;
    found.length = lineLength_[0];
    std::copy_n(line_[0], found.length, found.moves);
    // A line searched at full width may score above one that passed its first move over with
    // a narrow window: it takes that line's place, and the lines from there on are told again.
    int at = i;
    while (at > 0 && lines_[at - 1].score < score) --at;
    std::rotate(lines_.begin() + at, lines_.begin() + i, lines_.begin() + i + 1);
    if (at == 0) {
      const FoundLine& best = lines_[0];
      b.completedScore_ = best.score;
      b.completedDepth_ = depth;
      b.completedMove_ = best.length > 0 ? best.moves[0] : Move{};
    }
    if (b.observer_ == nullptr) continue;
    for (int told = at; told <= i; ++told) {
      const FoundLine& line = lines_[told];
      const std::span<const Move> moves(line.moves, static_cast<std::size_t>(line.length));
      b.observer_->IterationDone(
          IterationInfo{depth, b.selectiveDepth_, line.score, b.Nodes(), moves, told + 1});
    }
  }
  return true;
}

int TimedSearch::RootIteration(int depth, int previousScore) {
  int window = kAspirationWindow;
  int alpha = -kInfinity;
  int beta = kInfinity;
  if (depth >= kAspirationDepth) {
    alpha = std::max(previousScore - window, -kInfinity);
    beta = std::min(previousScore + window, kInfinity);
  }
  for (;;) {
    const int score = Node(alpha, beta, depth, true, false);
    if (board_.Stopped()) return score;
    if (score <= alpha && alpha > -kInfinity) {
      alpha = std::max(score - window, -kInfinity);
    } else if (score >= beta && beta < kInfinity) {
      beta = std::min(score + window, kInfinity);
    } else {
      return score;
    }
    window *= 2;
  }
}

bool TimedSearch::LeftOut(Move move) const {
  for (int i = 0; i < excluded_; ++i)
    if (lines_[i].moves[0] == move) return true;
  return false;
}

bool TimedSearch::IsDraw() const {
  const TEngine& b = board_;
  const int ply = b.Ply;
  if (b.Fifty > kFiftyMoveLimit) return true;
  // The same position earlier on this line, with only reversible moves between.
  for (int back = 4; back <= std::min(b.Fifty, ply); back += 2) {
    if (keys_[ply - back] == keys_[ply]) return true;
  }
  // A position the game went through before the search, reached by reversible moves only.
  if (b.Fifty == ply && !b.limits_.earlierPositions.empty()) {
    const auto& earlier = b.limits_.earlierPositions;
    return std::find(earlier.begin(), earlier.end(), keys_[ply]) != earlier.end();
  }
  return false;
}

int TimedSearch::Node(int alpha, int beta, int depth, bool pvNode, bool nullAllowed) {
  TEngine& b = board_;
  const int ply = b.Ply;
  // Step 1. Leaves go to the capture search; a stop unwinds at once.
  if (depth <= 0) return Captures(alpha, beta);
  if (b.Stopped()) return 0;  // a budget ran out in a sibling's search
  b.CountNode();
  lineLength_[ply] = ply;
  if (b.Stopped()) return 0;
  keys_[ply] = b.Key();

  // Step 2. Draws, and no mate can be shorter than one already found nearer the root.
  if (ply > 0) {
    if (IsDraw()) return 0;
    alpha = std::max(alpha, ply - kMateScore);
    beta = std::min(beta, kMateScore - ply - 1);
    if (alpha >= beta) return alpha;
  }
  if (b.AtCapacity()) return Evaluate();

  // Step 3. The table: a deep enough bound ends a node off the main line.
  Move tableMove;
  if (const std::optional<TableEntry> entry = table_->Find(keys_[ply])) {
    tableMove = entry->move;
    const int stored = FromTable(entry->score, ply);
    if (!pvNode && entry->depth >= depth &&
        (entry->bound == Bound::Exact || (entry->bound == Bound::Lower && stored >= beta) ||
         (entry->bound == Bound::Upper && stored <= alpha))) {
      return stored;
    }
  }
  // The table keeps line 1's move for the root: a further line tries its own first.
  if (ply == 0 && excluded_ > 0) tableMove = lines_[excluded_].moves[0];

  // Step 4. A side in check has few replies: one ply more keeps forcing lines whole.
  const bool inCheck = b.SideInCheck(b.Side);
  if (inCheck) ++depth;
  const int staticScore = inCheck ? -kInfinity : Evaluate();

  // Step 5. Off the main line and far above beta: the opponent would avoid this position.
  const bool hasPieces = (b.occupied_[b.Side] & ~(b.pieces_[b.Side][Pawn] | b.pieces_[b.Side][King])) != 0;
  if (!pvNode && !inCheck && std::abs(beta) < kMateThreshold) {
    if (depth <= 3 && staticScore - kReverseFutilityMargin * depth >= beta) return staticScore;
    // Step 6. Null move: passing still holds beta, so a real move will. Not in pawn endings,
    // where passing may be the only thing that does not lose (zugzwang).
    if (nullAllowed && depth >= 3 && hasPieces && staticScore >= beta) {
      const int reduction = 3 + depth / 6;
      MakeNullMove();
      const int score = -Node(-beta, -beta + 1, depth - 1 - reduction, false, false);
      UndoNullMove();
      if (b.Stopped()) return 0;
      if (score >= beta) return score >= kMateThreshold ? beta : score;
    }
  }

  // Step 7. The moves, best-looking first.
  b.GenerateMoves();
  ScoreMoves(tableMove);
  const int alphaAtStart = alpha;
  int best = -kInfinity;
  Move bestMove;
  int legal = 0;
  int overlooked = 0;
  for (int i = b.FirstMove[ply]; i < b.MoveEnd[ply]; ++i) {
    b.SelectMove(i);
    const Move move = b.MoveStack[i].move;
    if (ply == 0) {
      if (!b.AllowedAtRoot(move) || LeftOut(move)) continue;
      b.rootMove_ = move;
    }
    const bool quiet = !move.Has(Capture) && !move.Has(Promotion);
    // A weaker player overlooks some captures below the root: the opponent's threats and his
    // own follow-ups.
    if (ply > 0 && !quiet && !inCheck && Overlooks(traits_, keys_[ply], move.value)) {
      ++overlooked;
      continue;
    }
    if (!b.DoMove(move)) continue;
    const bool givesCheck = b.SideInCheck(b.Side);
    // Step 8. Near the leaves a quiet move cannot lift a hopeless score.
    if (!pvNode && legal > 0 && quiet && !inCheck && !givesCheck && depth <= 2 && best > -kMateThreshold &&
        staticScore + kFutilityMargin * depth <= alpha) {
      b.UndoMove();
      continue;
    }
    ++legal;
    // Step 9. The first move with the full window; the others with a null window, late quiet
    // ones reduced, searched again only if they beat alpha.
    int score = 0;
    if (legal == 1) {
      score = -Node(-beta, -alpha, depth - 1, pvNode, true);
    } else {
      const Move* killers = killers_[ply].data();
      int reduction = 0;
      if (depth >= 3 && quiet && !inCheck && !givesCheck && move != killers[0] && move != killers[1]) {
        reduction =
            kReductions[std::min(depth, kMaxPly - 1)][std::min(legal, kMaxPly - 1)] - (pvNode ? 1 : 0);
        reduction = std::clamp(reduction, 0, depth - 2);
      }
      score = -Node(-alpha - 1, -alpha, depth - 1 - reduction, false, true);
      if (score > alpha && reduction > 0) score = -Node(-alpha - 1, -alpha, depth - 1, false, true);
      if (score > alpha && score < beta && pvNode) score = -Node(-beta, -alpha, depth - 1, true, true);
    }
    b.UndoMove();
    if (b.Stopped()) return 0;
    if (score <= best) continue;
    best = score;
    if (score <= alpha) continue;
    bestMove = move;
    alpha = score;
    UpdateLine(move);
    if (score >= beta) {
      if (quiet) Reward(move, depth);
      break;
    }
  }

  // Step 10. No legal move: mate (the nearer, the worse) or stalemate; or, for a weaker
  // player, only overlooked captures, which leave the position as it looks.
  if (legal == 0) return inCheck ? ply - kMateScore : overlooked > 0 ? staticScore : 0;
  const Bound bound = best >= beta ? Bound::Lower : best > alphaAtStart ? Bound::Exact : Bound::Upper;
  // A further line's root result holds for the moves left, not for the position.
  if (ply > 0 || excluded_ == 0) table_->Store(keys_[ply], bestMove, ToTable(best, ply), depth, bound);
  return best;
}

int TimedSearch::Captures(int alpha, int beta) {
  TEngine& b = board_;
  const int ply = b.Ply;
  if (b.Stopped()) return 0;
  b.CountNode();
  lineLength_[ply] = ply;
  if (b.Stopped()) return 0;
  if (b.AtCapacity()) return Evaluate();
  // In check every evasion is searched; otherwise standing pat is the floor.
  const bool inCheck = b.SideInCheck(b.Side);
  int best = ply - kMateScore;
  int standPat = 0;
  if (inCheck) {
    b.GenerateMoves();
  } else {
    standPat = Evaluate();
    if (standPat >= beta) return standPat;
    alpha = std::max(alpha, standPat);
    best = standPat;
    b.GenerateCaptures();
  }
  ScoreCaptures();
  const PositionKey key = traits_.missedCaptures > 0 ? b.Key() : 0;
  for (int i = b.FirstMove[ply]; i < b.MoveEnd[ply]; ++i) {
    b.SelectMove(i);
    const Move move = b.MoveStack[i].move;
    if (!inCheck && traits_.missedCaptures > 0 && Overlooks(traits_, key, move.value)) continue;
    if (!inCheck && !move.Has(Promotion)) {
      // A capture that loses material, or cannot bring the score near alpha, is not tried.
      if (standPat + kExchangeValue[VictimOf(b, move)] + kDeltaMargin <= alpha) continue;
      if (b.MoveStack[i].score < 0) continue;
    }
    if (!b.DoMove(move)) continue;
    const int score = -Captures(-beta, -alpha);
    b.UndoMove();
    if (b.Stopped()) return 0;
    if (score <= best) continue;
    best = score;
    if (score <= alpha) continue;
    alpha = score;
    UpdateLine(move);
    if (score >= beta) break;
  }
  return best;
}

void TimedSearch::ScoreMoves(Move tableMove) {
  TEngine& b = board_;
  const int ply = b.Ply;
  const auto& killers = killers_[ply];
  for (int i = b.FirstMove[ply]; i < b.MoveEnd[ply]; ++i) {
    MoveEntry& entry = b.MoveStack[i];
    const Move move = entry.move;
    if (move == tableMove) {
      entry.score = kTableMoveScore;
    } else if (move.Has(Capture) || move.Has(Promotion)) {
      const int order =
          kExchangeValue[VictimOf(b, move)] * 16 - b.PieceAt(move.From()) + move.PromotionPiece() * 100;
      const bool good = move.PromotionPiece() == Queen || (!move.Has(Promotion) && StaticExchange(move) >= 0);
      entry.score = (good ? kGoodCaptureScore : kBadCaptureScore) + order;
    } else if (move == killers[0]) {
      entry.score = kKillerScore;
    } else if (move == killers[1]) {
      entry.score = kKillerScore - 1;
    } else {
      entry.score = history_[b.Side][move.From()][move.To()];
    }
  }
}

void TimedSearch::ScoreCaptures() {
  TEngine& b = board_;
  for (int i = b.FirstMove[b.Ply]; i < b.MoveEnd[b.Ply]; ++i) {
    MoveEntry& entry = b.MoveStack[i];
    const Move move = entry.move;
    if (!move.Has(Capture) && !move.Has(Promotion)) {
      entry.score = 0;  // an evasion
      continue;
    }
    const int order =
        kExchangeValue[VictimOf(b, move)] * 16 - b.PieceAt(move.From()) + move.PromotionPiece() * 100;
    const bool good = move.Has(Promotion) || StaticExchange(move) >= 0;
    // Losing captures get a negative score: the capture search skips them.
    entry.score = good ? 1 + order : -1 - order;
  }
}

int TimedSearch::StaticExchange(Move move) const {
  const TEngine& b = board_;
  const int to = move.To();
  const int from = move.From();
  // Cheap case: a piece taking one worth at least as much cannot lose by the exchange.
  if (kExchangeValue[VictimOf(b, move)] >= kExchangeValue[b.PieceAt(from)]) return 1;
  Bitboard occupied = (b.occupied_[White] | b.occupied_[Black]) & ~Bit(from);
  if (move.Has(EnPassantCapture)) occupied &= ~Bit(b.Side == White ? to + 8 : to - 8);
  const auto pieces = b.pieces_;
  const Bitboard diagonal =
      pieces[White][Bishop] | pieces[Black][Bishop] | pieces[White][Queen] | pieces[Black][Queen];
  const Bitboard straight =
      pieces[White][Rook] | pieces[Black][Rook] | pieces[White][Queen] | pieces[Black][Queen];
  Bitboard attackers = (PawnAttackers[White][to] & pieces[White][Pawn]) |
                       (PawnAttackers[Black][to] & pieces[Black][Pawn]) |
                       (KnightReach[to] & (pieces[White][Knight] | pieces[Black][Knight])) |
                       (KingReach[to] & (pieces[White][King] | pieces[Black][King])) |
                       (BishopAttacks(to, occupied) & diagonal) | (RookAttacks(to, occupied) & straight);
  int gain[32] = {};
  int depth = 0;
  gain[0] = kExchangeValue[VictimOf(b, move)];
  int onSquare = b.PieceAt(from);
  int side = b.OtherSide;
  for (;;) {
    attackers &= occupied;
    int piece = Pawn;
    Bitboard set = 0;
    for (; piece <= King; ++piece) {
      set = attackers & pieces[side][piece];
      if (set != 0) break;
    }
    if (set == 0 || depth + 1 >= static_cast<int>(std::size(gain))) break;
    ++depth;
    gain[depth] = kExchangeValue[onSquare] - gain[depth - 1];
    if (std::max(-gain[depth - 1], gain[depth]) < 0) break;
    occupied &= ~Bit(LowestIndex(set));
    // Pieces behind the one that took may now reach the square.
    attackers |= (BishopAttacks(to, occupied) & diagonal) | (RookAttacks(to, occupied) & straight);
    onSquare = piece;
    side ^= 1;
  }
  while (depth > 0) {
    gain[depth - 1] = -std::max(-gain[depth - 1], gain[depth]);
    --depth;
  }
  return gain[0];
}

void TimedSearch::Reward(Move move, int depth) {
  TEngine& b = board_;
  auto& killers = killers_[b.Ply];
  if (killers[0] != move) {
    killers[1] = killers[0];
    killers[0] = move;
  }
  int& value = history_[b.Side][move.From()][move.To()];
  value += depth * depth;
  if (value >= kHistoryLimit) {
    for (auto& side : history_) {
      for (auto& from : side) {
        for (int& v : from) v /= 2;
      }
    }
  }
}

void TimedSearch::MakeNullMove() {
  TEngine& b = board_;
  nullEpSquare_[b.Ply] = b.EpSquare;
  nullFifty_[b.Ply] = b.Fifty;
  b.EpSquare = -1;
  b.Fifty = 0;  // no repetition reaches back across a pass
  b.Side ^= 1;
  b.OtherSide ^= 1;
  b.FirstMove[b.Ply + 1] = b.FirstMove[b.Ply];
  ++b.Ply;
}

void TimedSearch::UndoNullMove() {
  TEngine& b = board_;
  --b.Ply;
  b.Side ^= 1;
  b.OtherSide ^= 1;
  b.EpSquare = nullEpSquare_[b.Ply];
  b.Fifty = nullFifty_[b.Ply];
}

void TimedSearch::UpdateLine(Move move) {
  const int p = board_.Ply;
  line_[p][p] = move;
  for (int j = p + 1; j < lineLength_[p + 1]; ++j) line_[p][j] = line_[p + 1][j];
  lineLength_[p] = lineLength_[p + 1];
}

}  // namespace engine
