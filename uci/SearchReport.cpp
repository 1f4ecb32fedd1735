#include "SearchReport.h"

#include <algorithm>

#include "Notation.h"

namespace uci {

namespace {
// A GUI's thinking window shows the search alive when it hears from it this often.
constexpr auto kProgressEvery = std::chrono::seconds(1);
}  // namespace

std::string ScoreText(int score) {
  const std::optional<int> mate = engine::MateMoves(score);
  return mate ? "mate " + std::to_string(*mate) : "cp " + std::to_string(score);
}

SearchReport::SearchReport(std::function<void(const std::string&)> write, bool numbered)
    : write_(std::move(write)), numbered_(numbered), start_(Clock::now()), lastLine_(start_) {}

// The time is held at 1 microsecond or more because it is the divisor. For example, 50000 nodes in
// 250000 microseconds give nps 200000 and time 250.
std::string SearchReport::Counters(std::uint64_t nodes, Clock::time_point now) const {
  const auto micros =
      std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count());
  return " nodes " + std::to_string(nodes) + " nps " +
         std::to_string(nodes * 1000000 / static_cast<std::uint64_t>(micros)) + " time " +
         std::to_string(micros / 1000);
}

void SearchReport::IterationDone(const engine::IterationInfo& info) {
  lastLine_ = Clock::now();
  std::string line =
      "info depth " + std::to_string(info.depth) + " seldepth " + std::to_string(info.selectiveDepth);
  if (numbered_) line += " multipv " + std::to_string(info.line);
  line += " score " + ScoreText(info.score) + Counters(info.nodes, lastLine_) + " pv";
  for (const engine::Move move : info.pv) line += ' ' + engine::MoveText(move);
  write_(line);
  // With several lines, a later one would otherwise replace the pair. A line of one move empties
  // the second, so no reply from an earlier iteration lingers.
  if (info.line != 1) return;
  lineFirst_ = info.pv.empty() ? engine::Move{} : info.pv[0];
  lineSecond_ = info.pv.size() < 2 ? engine::Move{} : info.pv[1];
}

void SearchReport::Progress(const engine::SearchProgress& progress) {
  const Clock::time_point now = Clock::now();
  if (now - lastLine_ < kProgressEvery) return;
  lastLine_ = now;
  write_("info depth " + std::to_string(progress.depth) + " seldepth " +
         std::to_string(progress.selectiveDepth) + Counters(progress.nodes, now) + " currmove " +
         engine::MoveText(progress.rootMove));
}

std::string SearchReport::BestMoveLine(engine::Move best) const {
  if (best == engine::Move{}) return "bestmove 0000";
  std::string line = "bestmove " + engine::MoveText(best);
  if (best == lineFirst_ && lineSecond_ != engine::Move{}) line += " ponder " + engine::MoveText(lineSecond_);
  return line;
}

}  // namespace uci
