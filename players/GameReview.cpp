#include "GameReview.h"

#include <memory>

#include "Engine.h"
#include "EngineTables.h"
#include "SearchLimits.h"

TGameReview::~TGameReview() { Cancel(); }

void TGameReview::Start(std::vector<rules::Setup> positions, int msPerPosition, ResultListener result,
                        DoneListener done) {
  Cancel();
  {
    const std::lock_guard<std::mutex> lock(lock_);
    cancelled_ = false;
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
  worker_.Join();
  mailbox_.Clear();
}

void TGameReview::SetHeld(bool held) {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    if (held_ == held) return;
    held_ = held;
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
  for (std::size_t i = 0; i < positions.size();) {
    if (!WaitUntilFree()) return;
    const rules::Setup& setup = positions[i];
    const bool white = setup.Position.WhiteToMove;
    Result result;
    result.Index = i;
    if (!rules::HasLegalMove(setup.Position)) {
      result.Score = review::Ended(rules::KingAttacked(setup.Position.Board, white), white);
    } else {
      deadline.Set(engine::SearchDeadline::Clock::now(), std::chrono::milliseconds(msPerPosition),
                   std::chrono::milliseconds(msPerPosition));
      engine->ChooseMove(setup, engine::UntilDeadline(deadline), searchStop_);
      if (searchStop_.load()) continue;  // held or cancelled: searched again once free
      // The engine scores for the side to move; the game file and the curve take white's side.
      const int score = engine->RootScore();
      const std::optional<int> mate = engine::MateMoves(score);
      pgn::Evaluation eval{mate.has_value(), mate.value_or(score)};
      if (!white) eval.Value = -eval.Value;
      result.Eval = eval;
      result.Score = review::FromEvaluation(eval);
    }
    Send(result);
    ++i;
  }
  Send(std::nullopt);
}

void TGameReview::Send(Post post) {
  const std::lock_guard<std::mutex> lock(lock_);
  if (!cancelled_) mailbox_.Post(std::move(post));
}

void TGameReview::Deliver(const std::vector<Post>& posts) {
  for (const Post& post : posts) {
    if (post) {
      if (onResult_) onResult_(*post);
      continue;
    }
    finished_ = true;
    worker_.Join();
    if (onDone_) onDone_();
  }
}
