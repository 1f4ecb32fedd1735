#include "TypedMove.h"

#include <string>

#include "Coordinates.h"

namespace typed {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The legal moves an ambiguous text (English letters) may mean: the named piece of the side to
/// move going to the text's target, from a square that agrees with the file or rank given.
std::vector<rules::Move> CandidatesOf(const rules::Position& position, std::string_view text) {
  std::vector<rules::Move> candidates;
  if (text.empty()) return candidates;
  const char piece = position.WhiteToMove ? text[0] : static_cast<char>(text[0] - 'A' + 'a');
  std::size_t target = std::string_view::npos;
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (coord::SquareNamed(text.substr(i, 2)) != Square::None) target = i;
  if (target == std::string_view::npos) return candidates;
  const Square to = coord::SquareNamed(text.substr(target, 2));
  const std::string_view hint = text.substr(1, target - 1);
  for (int n = 1; n <= kSquareCount; ++n) {
    const Square from = SquareFromNumber(n);
    if (position.Board[static_cast<std::size_t>(n)] != piece || !rules::IsLegal(position, from, to)) continue;
    bool agrees = true;
    for (const char c : hint)
      if ((c >= 'a' && c <= 'h' && c - 'a' + 1 != FileOf(from)) ||
          (c >= '1' && c <= '8' && c - '0' != RankOf(from)))
        agrees = false;
    if (agrees) candidates.push_back({from, to, 0});
  }
  return candidates;
}

}  // namespace

Reading Read(const rules::Position& position, std::string_view text, san::Letters letters) {
  text = Trimmed(text);
  const std::string portuguese = san::FromPortuguese(text);
  const std::string english(text);
  const std::string& first = letters == san::Letters::Portuguese ? portuguese : english;
  const std::string& second = letters == san::Letters::Portuguese ? english : portuguese;

  // A move found by either reading is taken; otherwise the most telling verdict stands:
  // ambiguous (with its candidates), then illegal, then unreadable.
  Reading reading;
  for (const std::string* attempt : {&first, &second}) {
    rules::Move move;
    const san::Reading outcome = san::Read(position, *attempt, move);
    if (outcome == san::Reading::Legal) return {outcome, move, {}};
    if (outcome == san::Reading::Ambiguous && reading.Outcome != san::Reading::Ambiguous)
      reading = {outcome, {}, CandidatesOf(position, *attempt)};
    else if (outcome == san::Reading::Illegal && reading.Outcome == san::Reading::Unreadable)
      reading.Outcome = outcome;
  }
  return reading;
}

}  // namespace typed
