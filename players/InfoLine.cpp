/*
 * Reads a UCI program's info line word by word into a report, and trims a line of moves to what
 * can be played. ReadInfoLine checks only the form of the moves, since it knows no position;
 * LegalPrefix plays them out from one to test them.
 */
#include "InfoLine.h"

#include <charconv>
#include <string>

#include "Coordinates.h"
#include "Words.h"

namespace {

template <typename Number>
bool ReadNumber(const std::string& word, Number& value) {
  // The whole word must be the number: "12x" is refused, and so is a value too large for the type.
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
  return problem == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::optional<ThinkingReport> ReadInfoLine(std::string_view line) {
  const std::vector<std::string> words = text::Words(line);
  if (words.empty() || words[0] != "info") return std::nullopt;
  ThinkingReport report;
  bool scored = false, counted = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "string") return std::nullopt;  // free text to the end of the line
    // The moves run to the end of the line, so nothing after "pv" is read as a field.
    if (word == "pv") {
      for (++i; i < words.size(); ++i) {
        const std::optional<rules::Move> move = coord::MoveNamed(words[i]);
        if (!move) break;
        report.Pv.push_back(*move);
      }
      break;
    }
    const bool hasValue = i + 1 < words.size();
    // On the last word there is no value to refer to, so the word itself stands in; hasValue keeps
    // it from being read as one.
    const std::string& value = hasValue ? words[i + 1] : word;
    bool read = true;
    if (word == "depth") {
      read = hasValue && ReadNumber(value, report.Depth);
    } else if (word == "seldepth") {
      read = hasValue && ReadNumber(value, report.SelectiveDepth);
    } else if (word == "multipv") {
      read = hasValue && ReadNumber(value, report.Line) && report.Line >= 1;
    } else if (word == "nodes") {
      read = hasValue && ReadNumber(value, report.Nodes);
    } else if (word == "nps") {
      read = hasValue && ReadNumber(value, report.NodesPerSecond);
    } else if (word == "time") {
      read = hasValue && ReadNumber(value, report.Milliseconds);
    } else if (word == "score") {
      // "score cp 34" or "score mate -3", possibly followed by "lowerbound"/"upperbound".
      report.Mate = hasValue && value == "mate";
      read = i + 2 < words.size() && (value == "cp" || value == "mate") &&
             ReadNumber(words[i + 2], report.Score);
      scored = read;
      // A score takes three words, the others two: this extra step, the one below and the loop's
      // own lead past "score cp 34".
      ++i;
    } else {
      continue;  // currmove, hashfull, tbhits, bounds and what later versions may add
    }
    if (!read) return std::nullopt;
    counted = counted || word != "score";
    ++i;
  }
  if (scored && !report.Pv.empty()) {
    report.Type = ThinkingReport::Kind::Iteration;
    return report;
  }
  if (!counted) return std::nullopt;
  // A score without moves, or moves without a score, make no iteration. The half that was read is
  // wiped, leaving the counters alone.
  report.Pv.clear();
  report.Score = 0;
  report.Mate = false;
  return report;
}

std::vector<rules::Move> LegalPrefix(const rules::Position& position, const std::vector<rules::Move>& pv) {
  std::vector<rules::Move> legal;
  rules::Position reached = position;
  for (const rules::Move& move : pv) {
    if (!rules::IsLegal(reached, move.From, move.To)) break;
    // The promotion letter must be there exactly when the move promotes: "e7e8" for a pawn
    // reaching the last rank ends the prefix, as does "e2e4q".
    if (rules::IsPromotion(reached, move.From, move.To) != (move.Promotion != 0)) break;
    legal.push_back(move);
    rules::Play(reached, move);
  }
  return legal;
}
