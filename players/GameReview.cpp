/*
 * Searches a game's positions in order on a worker thread and posts a result for each, then an
 * empty post as the end mark. Work passes through WaitUntilFree before each search, and a hold or
 * a cancel cuts the search short through searchStop_. The flags held_ and cancelled_ change under
 * lock_, while the listeners and finished_ are left to the thread that calls Start and receives
 * Deliver. Each position's score and search are kept for one more step, because judging a move
 * takes the position before it as well.
 */
#include "GameReview.h"

#include <array>
#include <memory>

#include "Engine.h"
#include "EngineTables.h"
#include "MoveReasons.h"
#include "SearchLimits.h"

namespace {

/// The legal move that leads from one position to the next; none when no move does.
std::optional<rules::Move> MoveBetween(const rules::Position& before, const rules::Position& after) {
  std::array<Square, kSquareCount> targets{};
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    const int count = rules::CandidateTargets(before, from, targets.data());
    for (int i = 0; i < count; ++i) {
      const Square to = targets[static_cast<std::size_t>(i)];
      if (!rules::IsLegal(before, from, to)) continue;
      for (const char promotion : {'\0', 'Q', 'R', 'B', 'N'}) {
        // An ordinary move is tried once, with no promotion letter; a promotion is tried with each
        // of the four pieces, as only the resulting position tells which was chosen.
        if ((promotion != '\0') != rules::IsPromotion(before, from, to)) continue;
        rules::Position played = before;
        rules::Play(played, {from, to, promotion});
        if (played == after) return rules::Move{from, to, promotion};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

TGameReview::~TGameReview() { Cancel(); }

void TGameReview::Start(std::vector<rules::Setup> positions, int msPerPosition, ResultListener result,
                        DoneListener done) {
  Cancel();
  {
    const std::lock_guard<std::mutex> lock(lock_);
    cancelled_ = false;
    // A review started during a hold begins with the flag raised; WaitUntilFree lowers it when the
    // hold ends.
    searchStop_ = held_;
  }
  onResult_ = std::move(result);
  onDone_ = std::move(done);
  finished_ = false;
  worker_.Start([this, positions = std::move(positions), msPerPosition, threads = threads_]() mutable {
    Work(std::move(positions), msPerPosition, threads);
  });
}

void TGameReview::Cancel() {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    cancelled_ = true;
    searchStop_ = true;
  }
  freed_.notify_all();
  // Joined outside the lock, because the worker takes lock_ in WaitUntilFree and Send and could
  // otherwise never finish. Clearing the mailbox comes after, when no new post can arrive.
  worker_.Join();
  mailbox_.Clear();
}

void TGameReview::SetHeld(bool held) {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    if (held_ == held) return;
    held_ = held;
    // Releasing does not lower the flag here. A search cut by a short hold must still find it
    // raised, or its unfinished score would pass for a full one; WaitUntilFree lowers it before
    // the next search.
    if (held) searchStop_ = true;
  }
  freed_.notify_all();
}

bool TGameReview::WaitUntilFree() {
  std::unique_lock<std::mutex> lock(lock_);
  freed_.wait(lock, [this] { return cancelled_ || !held_; });
  if (cancelled_) return false;
  searchStop_ = false;
  return true;
}

void TGameReview::Work(std::vector<rules::Setup> positions, int msPerPosition, int threads) {
  // The engine's working arrays are large: they live on the heap, made once per review.
  const auto engine = std::make_unique<engine::TEngine>(ServiceTable(EngineService::Review));
  engine->SetThreads(threads);
  engine::SearchDeadline deadline;
  // The last position's search and score: a marked move's reason comes from the searches before
  // and after it.
  reasons::Searched previous;
  review::PositionScore previousScore;
  for (std::size_t i = 0; i < positions.size();) {
    if (!WaitUntilFree()) return;
    const rules::Setup& setup = positions[i];
    const bool white = setup.Position.WhiteToMove;
    Result result;
    result.Index = i;
    reasons::Searched searched;
    // A finished game has nothing to search: Eval stays empty and the score depends on whether the
    // side to move is in check, which tells mate from stalemate.
    if (!rules::HasLegalMove(setup.Position)) {
      result.Score = review::Ended(rules::KingAttacked(setup.Position.Board, white), white);
    } else {
      deadline.Set(engine::SearchDeadline::Clock::now(), std::chrono::milliseconds(msPerPosition),
                   std::chrono::milliseconds(msPerPosition));
      searched = reasons::Search(*engine, setup, engine::UntilDeadline(deadline), searchStop_);
      // Continues without advancing i, so the same position is searched again with a fresh
      // deadline.
      if (searchStop_.load()) continue;  // held or cancelled: searched again once free
      // The engine scores for the side to move; the game file and the curve take white's side.
      pgn::Evaluation eval{searched.Mate != 0, searched.Mate != 0 ? searched.Mate : searched.Centipawns};
      // With Black to move, 50 centipawns in Black's favour become -50, and a mate in 3 for Black
      // becomes -3.
      if (!white) eval.Value = -eval.Value;
      result.Eval = eval;
      result.Score = review::FromEvaluation(eval);
    }
    if (i > 0) {
      const rules::Setup& before = positions[i - 1];
      const std::optional<rules::Move> played = MoveBetween(before.Position, setup.Position);
      // Judged for the side that made the move, which is the one to move in the earlier position.
      // When no single legal move joins the two positions, no reason is sought.
      if (played && review::Judge(previousScore, result.Score, before.Position.WhiteToMove).Marked !=
                        review::Mark::None)
        result.Reason = reasons::Find({before, *played, previous, searched});
    }
    previous = std::move(searched);
    previousScore = result.Score;
    Send(result);
    ++i;
  }
  Send(std::nullopt);
}

void TGameReview::Send(Post post) {
  const std::lock_guard<std::mutex> lock(lock_);
  // Checked under the lock that Cancel sets the flag in, so nothing is posted once a cancel has
  // begun.
  if (!cancelled_) mailbox_.Post(std::move(post));
}

void TGameReview::Deliver(const std::vector<Post>& posts) {
  for (const Post& post : posts) {
    if (post) {
      if (onResult_) onResult_(*post);
      continue;
    }
    // The empty post is the worker's last act, so the join is short. Running() is already false
    // when onDone_ is called.
    finished_ = true;
    worker_.Join();
    if (onDone_) onDone_();
  }
}
