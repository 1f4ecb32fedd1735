// Iterative-deepening alpha-beta search with a check extension, a capture search at the
// leaves and move ordering by the previous line, captures and a history table.
//
// The search is deterministic: for a position and a depth the chosen move, the score and the
// number of nodes are fixed, and the engine's tests pin them down. Any change here that alters
// one of them is a change of playing behaviour. The other limits (time, nodes, a mate, root
// moves, earlier positions) are off unless a caller gives them, and then leave the depth
// search as it is.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Engine.h"
#include "SearchThreads.h"
#include "TimedSearch.h"
#include "TranspositionTable.h"

namespace engine {

namespace {
constexpr int kLineMoveBonus = 10000000;  // above every capture and promotion score
constexpr int kFiftyMoveLimit = 100;
// Nodes between two looks at the clock, the node budget and the observer: often enough to end
// within a fraction of a millisecond, rarely enough to cost nothing measurable.
constexpr std::uint64_t kPollInterval = 1024;
}  // namespace

TEngine::TEngine() : TEngine(std::make_shared<TranspositionTable>(kDefaultHashMegabytes)) {}

TEngine::TEngine(std::shared_ptr<TranspositionTable> table) : TEngine(0) { UseTable(std::move(table)); }

TEngine::TEngine(int helper) : timed_(std::make_unique<TimedSearch>(*this, helper)) {
  // Every other array starts zero-filled by its initialiser; the board starts empty.
  std::fill(std::begin(Color), std::end(Color), Empty);
  std::fill(std::begin(Piece), std::end(Piece), Empty);
}

TEngine::~TEngine() = default;

void TEngine::SetHashSize(int megabytes) { table_->Resize(megabytes); }

void TEngine::UseTable(std::shared_ptr<TranspositionTable> table) {
  table_ = std::move(table);
  timed_->UseTable(*table_);
  if (threads_) threads_->UseTable(*table_);
}

void TEngine::SetThreads(int count) {
  const int helpers = std::clamp(count, 1, kMaxSearchThreads) - 1;
  if (helpers == (threads_ ? threads_->Helpers() : 0)) return;
  threads_.reset();  // the old helpers end before the new ones take memory
  if (helpers > 0) threads_ = std::make_unique<SearchThreads>(helpers, *table_);
}

int TEngine::Threads() const { return 1 + (threads_ ? threads_->Helpers() : 0); }

std::uint64_t TEngine::Nodes() const {
  const std::uint64_t own = nodes_.load(std::memory_order_relaxed);
  return threads_ ? own + threads_->Nodes() : own;
}

void TEngine::ChooseMove(const rules::Setup& position, int depth, const std::atomic<bool>& stop) {
  SearchLimits limits;
  limits.depth = std::clamp(depth, kMinSearchDepth, kMaxSearchDepth);
  ChooseMove(position, limits, stop);
}

void TEngine::Begin(const rules::Setup& position, const SearchLimits& limits, const std::atomic<bool>& stop) {
  stop_ = &stop;
  limits_ = limits;
  nodes_.store(0, std::memory_order_relaxed);
  nextPoll_ = limits.nodes != 0 ? std::min<std::uint64_t>(limits.nodes, kPollInterval) : kPollInterval;
  outOfBudget_ = false;
  selectiveDepth_ = 0;
  completedScore_ = 0;
  completedDepth_ = 0;
  completedMove_ = Move{};
  CopyPosition(position);
}

void TEngine::SearchTimed(const rules::Setup& position) {
  timed_->BeginSearch();
  if (!threads_) {
    timed_->Run();
    return;
  }
  threads_->Start(position, limits_);
  timed_->Run();
  threads_->Finish();
}

void TEngine::ChooseMove(const rules::Setup& position, const SearchLimits& limits,
                         const std::atomic<bool>& stop) {
  Begin(position, limits, stop);
  if (limits.depth > kMaxSearchDepth || limits.rating > 0 || limits.lines > 1) {
    SearchTimed(position);
    return;
  }
  if (threads_) threads_->ResetNodes();
  BuildPieceSquareValues();
  std::memset(History, 0, sizeof History);

  const int iterations = std::clamp(limits.depth, kMinSearchDepth, kMaxIterations);
  for (int d = 1; d <= iterations; ++d) {
    if (Stopped()) break;  // a stop request empties the remaining iterations
    // An iteration takes several times the one before: one begun late would not finish.
    if (d > 1 && limits.deadline != nullptr && limits.deadline->SoftPassed(SearchDeadline::Clock::now()))
      break;
    iterationDepth_ = d;
    FollowPV = true;
    const int score = SearchNode(-kInfinity, kInfinity, d);
    if (Stopped()) break;  // an interrupted iteration's result is not to be trusted
    completedScore_ = score;
    completedDepth_ = d;
    // The root writes no line when it has no legal move; PV[0][0] then still holds the
    // previous search's move, which is not a move of this position.
    completedMove_ = PVLength[0] > 0 ? PV[0][0] : Move{};
    if (observer_ != nullptr)
      observer_->IterationDone(IterationInfo{d, selectiveDepth_, score, Nodes(), PrincipalLine()});
    if (EnoughAfter(d, score)) break;
  }
}

bool TEngine::EnoughAfter(int depth, int score) const {
  if (std::abs(score) < kMateThreshold) return false;
  const int matePlies = kMateScore - std::abs(score);
  if (limits_.mateInMoves > 0 && score > 0 && (matePlies + 1) / 2 <= limits_.mateInMoves) return true;
  // Every reply was searched to the mate: a deeper iteration finds the same outcome.
  return limits_.stopAtProvenMate && matePlies <= depth;
}

void TEngine::Poll() {
  // The budget and the report count every thread's nodes; the next look comes after this
  // thread's own next kPollInterval.
  const std::uint64_t own = nodes_.load(std::memory_order_relaxed);
  const std::uint64_t count = Nodes();
  nextPoll_ = own + kPollInterval;
  if (limits_.nodes != 0) {
    if (count >= limits_.nodes) outOfBudget_ = true;
    nextPoll_ = std::min(nextPoll_, own + (limits_.nodes - std::min(count, limits_.nodes)));
  }
  if (limits_.deadline != nullptr && limits_.deadline->HardPassed(SearchDeadline::Clock::now()))
    outOfBudget_ = true;
  if (observer_ != nullptr)
    observer_->Progress(SearchProgress{iterationDepth_, selectiveDepth_, count, rootMove_});
}

bool TEngine::RepeatsEarlierPosition() const {
  // Only moves that can be taken back lead to an earlier position: after a capture or a pawn
  // move (Fifty counts from the root) no position before it can come again.
  if (Ply == 0 || Fifty != Ply) return false;
  const PositionKey key = Key();
  return std::find(limits_.earlierPositions.begin(), limits_.earlierPositions.end(), key) !=
         limits_.earlierPositions.end();
}

bool TEngine::AllowedAtRoot(Move move) const {
  return limits_.rootMoves.empty() ||
         std::find(limits_.rootMoves.begin(), limits_.rootMoves.end(), move) != limits_.rootMoves.end();
}

bool TEngine::AtCapacity() const {
  return Ply >= kMaxPly - 1 || FirstMove[Ply] > kMoveStackSize - kMaxMovesPerPosition;
}

int TEngine::SearchNode(int alpha, int beta, int depth) {
  CountNode();
  if (Stopped()) return 0;
  // A position the game has been through before is a draw by repetition in the making.
  if (!limits_.earlierPositions.empty() && RepeatsEarlierPosition()) {
    PVLength[Ply] = Ply;
    return 0;
  }
  // Leaves go to the capture search.
  if (depth == 0) return SearchCaptures(alpha, beta);
  // The line from here starts empty; at the limits of the arrays stand pat.
  PVLength[Ply] = Ply;
  if (AtCapacity()) return Evaluate();
  // A side in check has few replies: one ply more costs little and keeps forcing lines from
  // being cut off too early.
  const bool inCheck = SideInCheck(Side);
  if (inCheck) ++depth;
  // The previous iteration's line steers the ordering while this node lies on it.
  GenerateMoves();
  if (FollowPV) MarkPVMove();
  // Best-scored first: a cut-off then comes as early as the ordering allows.
  bool anyLegal = false;
  for (int i = FirstMove[Ply]; i < MoveEnd[Ply]; ++i) {
    if (Stopped()) break;
    SelectMove(i);
    const Move move = MoveStack[i].move;
    if (Ply == 0) {
      if (!AllowedAtRoot(move)) continue;
      rootMove_ = move;
    }
    if (!DoMove(move)) continue;
    anyLegal = true;
    const int x = -SearchNode(-beta, -alpha, depth - 1);
    UndoMove();
    if (x > alpha) {
      History[move.From()][move.To()] += depth;  // raised before the cut-off test
      if (x >= beta) return beta;
      alpha = x;
      UpdateLine(move);
    }
  }
  // No legal move: mate (the nearer, the worse) or stalemate.
  if (!anyLegal) return inCheck ? Ply - kMateScore : 0;
  // Fifty-move rule, counted from the root of this search.
  if (Fifty > kFiftyMoveLimit) return 0;
  return alpha;
}

int TEngine::SearchCaptures(int alpha, int beta) {
  CountNode();
  if (Stopped()) return 0;
  PVLength[Ply] = Ply;
  if (AtCapacity()) return Evaluate();
  // In check every evasion is searched; otherwise stand pat on the evaluation.
  const bool inCheck = SideInCheck(Side);
  if (inCheck) {
    GenerateMoves();
  } else {
    const int x = Evaluate();
    if (x >= beta) return beta;
    if (x > alpha) alpha = x;
    GenerateCaptures();
  }
  if (FollowPV) MarkPVMove();
  // No history here; the capture search has no depth limit, only the capacity test above.
  // A long capture sequence still ends within a few nodes of a stop.
  bool anyLegal = false;
  for (int i = FirstMove[Ply]; i < MoveEnd[Ply]; ++i) {
    if (Stopped()) break;
    SelectMove(i);
    const Move move = MoveStack[i].move;
    if (!DoMove(move)) continue;
    anyLegal = true;
    const int x = -SearchCaptures(-beta, -alpha);
    UndoMove();
    if (x > alpha) {
      if (x >= beta) return beta;
      alpha = x;
      UpdateLine(move);
    }
  }
  // In check without an evasion is mate; otherwise alpha holds the best of standing pat and
  // the captures.
  if (!anyLegal && inCheck) return Ply - kMateScore;
  return alpha;
}

void TEngine::UpdateLine(Move move) {
  const int p = Ply;
  PV[p][p] = move;
  for (int j = p + 1; j < PVLength[p + 1]; ++j) PV[p][j] = PV[p + 1][j];
  PVLength[p] = PVLength[p + 1];
}

void TEngine::MarkPVMove() {
  FollowPV = false;
  // PV[0] is read at this ply even past the end of the last line: its stale entries steer too.
  const std::uint32_t wanted = PV[0][Ply].Squares();
  for (int i = FirstMove[Ply]; i < MoveEnd[Ply]; ++i) {
    if (MoveStack[i].move.Squares() == wanted) {
      FollowPV = true;
      MoveStack[i].score += kLineMoveBonus;
      return;
    }
  }
}

void TEngine::SelectMove(int start) {
  int best = start;
  for (int j = start + 1; j < MoveEnd[Ply]; ++j) {
    if (MoveStack[j].score > MoveStack[best].score) best = j;
  }
  std::swap(MoveStack[start], MoveStack[best]);
}

}  // namespace engine
