#pragma once
// Variety in the computer's openings: while the game follows the named lines, the computer
// picks at random among the moves that keep it on one of them, so that repeated games against
// it go different ways. Only moves its own search rates close to its best are picked: a named
// line can be a known blunder. Out of the lines, or switched off, it picks nothing and the
// computer searches as ever.
//
// The window gives the book and the switch on the user-interface thread; the thinking thread
// asks for a move. Each side's access is under the object's own lock.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "Engine.h"
#include "Openings.h"
#include "UciPosition.h"

class TOpeningVariety {
 public:
  /// How far below the search's best (in centipawns) a move of the lines may be rated.
  static constexpr int kMarginCentipawns = 30;

  TOpeningVariety();
  ~TOpeningVariety();

  /// The named lines (nullptr: none); kept alive as long as a search may read them.
  void SetBook(std::shared_ptr<const openings::Book> book);
  void SetEnabled(bool enabled);
  bool Enabled() const;
  /// Repeatable choices, for tests; otherwise seeded from the system's entropy.
  void Seed(std::uint32_t seed);

  /// A move of the named lines from `position`, rated by a search to `depth` within the margin
  /// of the best move's rating; none when switched off, out of the lines, when no move of them
  /// is good enough, or when stopped.
  std::optional<ChosenMove> Choose(const rules::Setup& position, int depth, const std::atomic<bool>& stop);

 private:
  /// The legal moves of the engine's position that lead onto a named line; their number.
  int MovesOnLines(const openings::Book& book);

  mutable std::mutex mutex_;
  std::shared_ptr<const openings::Book> book_;
  bool enabled_ = true;
  std::mt19937 random_;
  // The thinking thread's: searches here do not disturb the player's own engine and its
  // reports.
  std::unique_ptr<engine::TEngine> engine_;
  engine::Move candidates_[engine::TEngine::kMaxMovesPerPosition];
  engine::Move kept_[engine::TEngine::kMaxMovesPerPosition];
};
