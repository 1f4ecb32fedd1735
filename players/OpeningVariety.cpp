/*
 * Picks a random book move from those a search finds good enough. Choose copies the switch and the
 * book under the lock, then searches without it, so the setters need not wait for a search. The
 * engine and the two move arrays are unlocked working space, so only one Choose may run at a time.
 */
#include "OpeningVariety.h"

#include "Notation.h"

TOpeningVariety::TOpeningVariety()
    : random_(std::random_device{}()), engine_(std::make_unique<engine::TEngine>()) {}

TOpeningVariety::~TOpeningVariety() = default;

void TOpeningVariety::SetBook(std::shared_ptr<const openings::Book> book) {
  const std::lock_guard lock(mutex_);
  book_ = std::move(book);
}

void TOpeningVariety::SetEnabled(bool enabled) {
  const std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

bool TOpeningVariety::Enabled() const {
  const std::lock_guard lock(mutex_);
  return enabled_;
}

void TOpeningVariety::Seed(std::uint32_t seed) {
  const std::lock_guard lock(mutex_);
  random_.seed(seed);
}

// Needs the position already set in engine_. Each move is tried and taken back, so the position is
// unchanged afterwards, and the matches fill candidates_ from the front.
int TOpeningVariety::MovesOnLines(const openings::Book& book) {
  engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
  const int count = engine_->LegalMoves(legal);
  int onLines = 0;
  for (int i = 0; i < count; ++i) {
    engine_->DoMove(legal[i]);
    const bool followsLine = book.OnLine(engine_->ExportPosition());
    engine_->UndoMove();
    if (followsLine) candidates_[onLines++] = legal[i];
  }
  return onLines;
}

std::optional<ChosenMove> TOpeningVariety::Choose(const rules::Setup& position, int depth,
                                                  const std::atomic<bool>& stop) {
  std::shared_ptr<const openings::Book> book;
  {
    const std::lock_guard lock(mutex_);
    if (!enabled_) return std::nullopt;
    // This copy keeps the book alive through the call even if SetBook replaces it meanwhile.
    book = book_;
  }
  if (!book) return std::nullopt;
  engine_->CopyPosition(position);
  const int candidates = MovesOnLines(*book);
  if (candidates == 0) return std::nullopt;

  // The best rating the search gives this position at the level's depth, then each move of
  // the lines alone, searched the same way.
  engine_->ChooseMove(position, depth, stop);
  const int best = engine_->RootScore();
  int kept = 0;
  for (int i = 0; i < candidates && !stop.load(); ++i) {
    engine::SearchLimits limits;
    limits.depth = depth;
    limits.rootMoves = std::span<const engine::Move>(&candidates_[i], 1);
    engine_->ChooseMove(position, limits, stop);
    // The margin is inclusive: with a best of 40, a move rated 10 is kept and one rated 9 is
    // dropped.
    if (engine_->RootScore() >= best - kMarginCentipawns) kept_[kept++] = candidates_[i];
  }
  // A stop discards even the moves already kept, as a search cut short gives no rating to rely on.
  if (stop.load() || kept == 0) return std::nullopt;

  engine::Move picked;
  {
    // Seed may touch the generator from another thread, so drawing from it takes the lock again.
    const std::lock_guard lock(mutex_);
    picked = kept_[std::uniform_int_distribution<int>(0, kept - 1)(random_)];
  }
  const rules::Move move = engine::CoreMove(picked);
  return ChosenMove{move.From, move.To, rules::LowerLetter(move.Promotion)};
}
