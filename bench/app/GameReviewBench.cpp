// The review of a whole game: the wall time to evaluate an 80-half-move game at the default
// 0.25 s per position, and how late a 10 ms timer of the window fires meanwhile (the window's
// answer to input while the review runs); and what finding the reasons of its moves adds to the
// searches (found here for every move, where the review finds them for the marked ones only).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>

#include "Engine.h"
#include "MoveReasons.h"
#include "Notation.h"
#include "ReviewWindow.h"

namespace {

constexpr int kHalfMoves = 80;
constexpr int kMsPerPosition = 250;
constexpr int kTickMs = 10;

/// A game the built-in engine plays against itself at a small depth: the same every run.
pgn::Game SelfPlayedGame() {
  pgn::Game game;
  const auto engine = std::make_unique<engine::TEngine>();
  const std::atomic<bool> stop{false};
  rules::Setup setup = game.Start;
  for (int i = 0; i < kHalfMoves && rules::HasLegalMove(setup.Position); ++i) {
    engine->ChooseMove(setup, 2, stop);
    const rules::Move move = engine::CoreMove(engine->ChosenMove());
    game.Moves.push_back(move);
    setup = pgn::SetupAfter(game, game.Moves.size());
  }
  return game;
}

void ReviewEightyHalfMoves(benchmark::State& state) {
  const pgn::Game game = SelfPlayedGame();
  double lateMs = 0;
  for (auto _ : state) {
    TReviewWindow::Hooks hooks;
    hooks.Game = [&game] { return game; };
    hooks.ComputerThinking = [] { return false; };
    hooks.ShowPosition = [](std::size_t) {};
    hooks.TimeChosen = [](int) {};
    hooks.Threads = [] { return 1; };
    hooks.Begin = [] { return [](const pgn::Game&) {}; };
    TReviewWindow window(std::move(hooks), kMsPerPosition, nullptr);
    window.show();
    QElapsedTimer clock;
    QTimer tick;
    qint64 expected = kTickMs;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      lateMs = std::max(lateMs, static_cast<double>(clock.elapsed() - expected));
      expected = clock.elapsed() + kTickMs;
    });
    clock.start();
    tick.start(kTickMs);
    window.Start();
    while (window.Running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tick.stop();
  }
  state.counters["positions"] = static_cast<double>(game.Moves.size() + 1);
  state.counters["worst_timer_late_ms"] = lateMs;
}

BENCHMARK(ReviewEightyHalfMoves)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void ReasonsOfEightyHalfMoves(benchmark::State& state) {
  const pgn::Game game = SelfPlayedGame();
  const auto engine = std::make_unique<engine::TEngine>();
  const std::atomic<bool> stop{false};
  engine::SearchDeadline deadline;
  double searchMs = 0;
  double reasonsMs = 0;
  for (auto _ : state) {
    std::vector<reasons::Searched> searched;
    QElapsedTimer clock;
    clock.start();
    for (std::size_t i = 0; i <= game.Moves.size(); ++i) {
      const rules::Setup setup = pgn::SetupAfter(game, i);
      if (!rules::HasLegalMove(setup.Position)) break;
      deadline.Set(engine::SearchDeadline::Clock::now(), std::chrono::milliseconds(kMsPerPosition),
                   std::chrono::milliseconds(kMsPerPosition));
      searched.push_back(reasons::Search(*engine, setup, engine::UntilDeadline(deadline), stop));
    }
    searchMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    for (std::size_t i = 0; i + 1 < searched.size(); ++i)
      benchmark::DoNotOptimize(
          reasons::Find({pgn::SetupAfter(game, i), game.Moves[i], searched[i], searched[i + 1]}));
    reasonsMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["search_ms"] = searchMs;
  state.counters["reasons_ms"] = reasonsMs;
  state.counters["reasons_share_pct"] = 100 * reasonsMs / searchMs;
}

BENCHMARK(ReasonsOfEightyHalfMoves)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
