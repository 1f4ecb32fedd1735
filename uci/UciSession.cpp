#include "UciSession.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "Bench.h"

namespace uci {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// "cp S" or, for a mate score, "mate M" with M in moves (negative when the side to move is mated).
std::string ScoreText(int score) {
  if (score >= engine::kMateThreshold) return "mate " + std::to_string((engine::kMateScore - score + 1) / 2);
  if (score <= -engine::kMateThreshold) return "mate " + std::to_string(-(engine::kMateScore + score) / 2);
  return "cp " + std::to_string(score);
}

/// Writes an "info" line after each finished iteration of the search.
class InfoWriter : public engine::SearchObserver {
 public:
  explicit InfoWriter(std::function<void(const std::string&)> write)
      : write_(std::move(write)), start_(std::chrono::steady_clock::now()) {}

  void IterationDone(const engine::IterationInfo& info) override {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    const auto micros =
        std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
    std::ostringstream line;
    line << "info depth " << info.depth << " score " << ScoreText(info.score) << " nodes " << info.nodes
         << " nps " << info.nodes * 1000000 / static_cast<std::uint64_t>(micros) << " time " << micros / 1000
         << " pv";
    for (const engine::Move move : info.pv) line << ' ' << engine::MoveText(move);
    write_(line.str());
  }

 private:
  std::function<void(const std::string&)> write_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

UciSession::UciSession(std::ostream& out)
    : out_(out), engine_(std::make_unique<engine::TEngine>()), rules_(std::make_unique<engine::TEngine>()) {}

UciSession::~UciSession() { HandleStop(); }

void UciSession::Write(const std::string& line) {
  const std::lock_guard lock(outMutex_);
  out_ << line << std::endl;
}

void UciSession::Run(std::istream& in) {
  for (std::string line; std::getline(in, line);) {
    if (!Handle(line)) return;
  }
  WaitForSearch();
}

void UciSession::WaitForSearch() {
  if (searcher_.joinable()) searcher_.join();
}

bool UciSession::Handle(const std::string& line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return true;
  const std::string& command = words[0];
  if (command == "quit") {
    HandleStop();
    return false;
  }
  if (command == "isready") {
    Write("readyok");
  } else if (command == "stop") {
    HandleStop();
  } else if (searcher_.joinable() && command != "ponderhit") {
    // Every other command waits for the search in progress to finish (a GUI sends "stop"
    // first when it wants it cut short), so a script of commands runs in order.
    WaitForSearch();
    return Handle(line);
  } else if (command == "uci") {
    HandleUci();
  } else if (command == "ucinewgame") {
    engine_ = std::make_unique<engine::TEngine>();  // forget the kept line, as a new engine would
  } else if (command == "position") {
    HandlePosition(words);
  } else if (command == "go") {
    HandleGo(words);
  } else if (command == "setoption") {
    HandleSetOption(words);
  } else if (command == "bench") {
    RunBench([this](const std::string& text) { Write(text); });
  } else if (command != "ponderhit" && command != "debug" && command != "register") {
    Inform("unknown command '" + command + "'");
  }
  return true;
}

void UciSession::HandleUci() {
  Write("id name Zarquel");
  Write("id author the Zarquel developers");
  Write("option name SearchDepth type spin default " + std::to_string(kDefaultSearchDepth) + " min " +
        std::to_string(engine::kMinSearchDepth) + " max " + std::to_string(engine::kMaxSearchDepth));
  Write("uciok");
}

void UciSession::HandlePosition(const std::vector<std::string>& words) {
  // position startpos [moves ...] | position fen <up to six fields> [moves ...]
  const auto movesAt = std::find(words.begin(), words.end(), "moves");
  engine::PositionSetup next;
  if (words.size() >= 2 && words[1] == "startpos" && movesAt - words.begin() == 2) {
    next = engine::StartPosition();
  } else if (words.size() >= 3 && words[1] == "fen") {
    std::string fen;
    for (auto word = words.begin() + 2; word != movesAt; ++word) fen += *word + ' ';
    std::string error;
    const std::optional<engine::PositionSetup> parsed = engine::ParseFen(fen, error);
    if (!parsed) {
      Inform("position refused: " + error);
      return;
    }
    next = *parsed;
  } else {
    Inform(
        "position refused: expected 'position startpos' or 'position fen <FEN>', then optionally 'moves "
        "...'");
    return;
  }

  if (movesAt != words.end()) {
    rules_->CopyPosition(next.board.data(), next.whiteToMove, next.castling, next.enPassant);
    for (auto word = movesAt + 1; word != words.end(); ++word) {
      engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
      const int count = rules_->LegalMoves(legal);
      const std::string wanted = Lower(*word);
      const auto found =
          std::find_if(legal, legal + count, [&](engine::Move m) { return engine::MoveText(m) == wanted; });
      if (found == legal + count) {
        Inform("position refused: illegal move '" + *word + "'");
        return;
      }
      rules_->PlayMove(*found);
    }
    rules_->ExportPosition(next.board.data(), next.whiteToMove, next.castling, next.enPassant);
  }
  position_ = next;
}

void UciSession::HandleGo(const std::vector<std::string>& words) {
  int depth = searchDepth_;
  // Clock and limit arguments take a number each; the search runs to its depth regardless.
  static const std::vector<std::string> kNumberArguments = {"wtime",     "btime", "winc", "binc",
                                                            "movestogo", "nodes", "mate", "movetime"};
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "infinite" || word == "ponder") continue;
    if (word == "searchmoves") break;
    const bool takesNumber =
        word == "depth" || word == "perft" ||
        std::find(kNumberArguments.begin(), kNumberArguments.end(), word) != kNumberArguments.end();
    if (!takesNumber) {
      Inform("go refused: unknown argument '" + word + "'");
      return;
    }
    const std::optional<int> value = i + 1 < words.size() ? ParseInt(words[i + 1]) : std::nullopt;
    if (!value) {
      Inform("go refused: '" + word + "' needs a whole number");
      return;
    }
    ++i;
    if (word == "perft") {
      RunPerft(*value);
      return;
    }
    if (word == "depth") depth = std::clamp(*value, engine::kMinSearchDepth, engine::kMaxSearchDepth);
  }
  StartSearch(depth);
}

void UciSession::HandleSetOption(const std::vector<std::string>& words) {
  // setoption name SearchDepth value N
  if (words.size() != 5 || words[1] != "name" || words[3] != "value") {
    Inform("setoption refused: expected 'setoption name SearchDepth value N'");
    return;
  }
  if (Lower(words[2]) != "searchdepth") {
    Inform("setoption refused: unknown option '" + words[2] + "'");
    return;
  }
  const std::optional<int> value = ParseInt(words[4]);
  if (!value) {
    Inform("setoption refused: SearchDepth needs a whole number");
    return;
  }
  searchDepth_ = std::clamp(*value, engine::kMinSearchDepth, engine::kMaxSearchDepth);
  if (searchDepth_ != *value)
    Inform("SearchDepth set to " + std::to_string(searchDepth_) + " (range " + std::to_string(engine::kMinSearchDepth) +
           " to " + std::to_string(engine::kMaxSearchDepth) + ")");
}

void UciSession::HandleStop() {
  stop_.store(true);
  WaitForSearch();
}

void UciSession::StartSearch(int depth) {
  // A move to fall back on if the search is stopped before its first iteration ends.
  rules_->CopyPosition(position_.board.data(), position_.whiteToMove, position_.castling,
                       position_.enPassant);
  engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
  const engine::Move fallback = rules_->LegalMoves(legal) > 0 ? legal[0] : engine::Move{};

  stop_.store(false);
  searcher_ = std::thread([this, depth, fallback, position = position_] {
    InfoWriter info([this](const std::string& line) { Write(line); });
    engine_->SetObserver(&info);
    engine_->ChooseMove(position.board.data(), position.whiteToMove, position.castling, position.enPassant,
                        depth, stop_);
    engine_->SetObserver(nullptr);
    const engine::Move best = engine_->CompletedDepth() > 0 ? engine_->CompletedMove() : fallback;
    // The empty move (a8-a8) means the side to move has no legal move.
    Write("bestmove " + (best == engine::Move{} ? std::string("0000") : engine::MoveText(best)));
  });
}

void UciSession::RunPerft(int depth) {
  if (depth < 1) {
    Inform("go perft refused: the depth must be at least 1");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  rules_->CopyPosition(position_.board.data(), position_.whiteToMove, position_.castling,
                       position_.enPassant);
  engine::Move legal[engine::TEngine::kMaxMovesPerPosition];
  const int count = rules_->LegalMoves(legal);
  std::uint64_t total = 0;
  for (int i = 0; i < count; ++i) {
    std::uint64_t leaves = 0;
    rules_->DoMove(legal[i]);
    const bool complete = rules_->Perft(depth - 1, leaves);
    rules_->UndoMove();
    if (!complete) {
      Inform("go perft refused: depth " + std::to_string(depth) +
             " is beyond the engine's working arrays here");
      return;
    }
    Write(engine::MoveText(legal[i]) + ": " + std::to_string(leaves));
    total += leaves;
  }
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Write("");
  Write("Nodes searched: " + std::to_string(total));
  Inform("perft " + std::to_string(depth) + " took " + std::to_string(millis.count()) + " ms");
}

}  // namespace uci
