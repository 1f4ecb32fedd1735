/*
 * Turns the words of a "go" command into a GoRequest in one pass from left to right. Some words
 * only set a flag, "searchmoves" gathers what follows up to the next keyword, and the rest take
 * one number, which is parsed and then brought into its range. The keyword table decides where one
 * argument ends and the next begins. Trouble adds a text to the problems and the loop goes on.
 */
#include "GoCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "SearchLimits.h"

namespace uci {

namespace {

// A number argument missing here would be reported as unknown, and "searchmoves" would swallow it
// as a move, so a new one needs an entry here as well as its line in ParseGo.
constexpr std::array<std::string_view, 13> kKeywords = {"searchmoves", "ponder",    "wtime", "btime", "winc",
                                                        "binc",        "movestogo", "depth", "nodes", "mate",
                                                        "movetime",    "infinite",  "perft"};

bool IsKeyword(const std::string& word) {
  return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

// The text must be used up to its end: "12x" gives none, and so does a number too large for 64
// bits. A minus sign is accepted, so -5 comes through and is left to the range check.
std::optional<std::int64_t> ParseWhole(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Stores `value` brought into [low, high], saying so when it had to be moved.
template <class T>
void Store(std::optional<T>& field, std::int64_t value, std::int64_t low, std::int64_t high,
           const std::string& name, std::vector<std::string>& problems) {
  const std::int64_t kept = std::clamp(value, low, high);
  if (kept != value) {
    problems.push_back("go " + name + " " + std::to_string(value) + " taken as " + std::to_string(kept));
  }
  field = static_cast<T>(kept);
}

}  // namespace

GoRequest ParseGo(const std::vector<std::string>& words) {
  GoRequest go;
  constexpr std::int64_t kMaxWhole = INT64_MAX;
  // Times beyond a week are a week: every later sum of times stays far inside 64 bits.
  constexpr std::int64_t kLongestTime = std::int64_t{7} * 24 * 3600 * 1000;
  // The inverse of the 2n - 1 plies that a mate in n is searched to, so that this depth stays
  // within kMaxIterations.
  constexpr int kDeepestMate = (engine::kMaxIterations + 1) / 2;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "infinite") {
      go.infinite = true;
    } else if (word == "ponder") {
      go.ponder = true;
    } else if (word == "searchmoves") {
      while (i + 1 < words.size() && !IsKeyword(words[i + 1])) go.searchMoves.push_back(words[++i]);
    } else if (!IsKeyword(word)) {
      go.problems.push_back("go argument '" + word + "' is unknown; ignored");
    } else if (i + 1 >= words.size() || IsKeyword(words[i + 1])) {
      // The next keyword is not consumed: in "go depth nodes 500" depth is reported and nodes
      // still gets its 500.
      go.problems.push_back("go " + word + " needs a whole number; ignored");
    } else {
      const std::string& text = words[++i];
      const std::optional<std::int64_t> value = ParseWhole(text);
      if (!value) {
        go.problems.push_back("go " + word + " needs a whole number, not '" + text + "'; ignored");
        continue;
      }
      std::vector<std::string>& problems = go.problems;
      if (word == "depth") Store(go.depth, *value, 1, engine::kMaxIterations, word, problems);
      if (word == "nodes") Store(go.nodes, *value, 1, kMaxWhole, word, problems);
      if (word == "mate") Store(go.mate, *value, 1, kDeepestMate, word, problems);
      if (word == "movetime") Store(go.moveTime, *value, 0, kLongestTime, word, problems);
      if (word == "wtime") Store(go.time[0], *value, 0, kLongestTime, word, problems);
      if (word == "btime") Store(go.time[1], *value, 0, kLongestTime, word, problems);
      if (word == "winc") go.increment[0] = std::clamp<std::int64_t>(*value, 0, kLongestTime);
      if (word == "binc") go.increment[1] = std::clamp<std::int64_t>(*value, 0, kLongestTime);
      if (word == "movestogo") Store(go.movesToGo, *value, 1, INT32_MAX, word, problems);
      if (word == "perft") Store(go.perft, *value, 1, INT32_MAX, word, problems);
    }
  }
  return go;
}

}  // namespace uci
