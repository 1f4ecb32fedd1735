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

/// The texts, in English letters, that `text` may mean when typed with `letters`, the likeliest
/// first. A piece letter typed in lower case names the piece; when the letter is also a file
/// ("b", "c", "d") the pawn's move comes first, and a rank after it makes it a square ("c1d2").
std::vector<std::string> MeaningsIn(std::string_view text, san::Letters letters) {
  const std::string_view pieces = letters == san::Letters::Portuguese ? "RDTBC" : "KQRBN";
  std::vector<std::string> meanings{std::string(text)};
  const char letter = text.empty() ? '\0' : text[0];
  if (letter >= 'a' && letter <= 'z' && pieces.find(rules::UpperLetter(letter)) != std::string_view::npos) {
    std::string piece = meanings.front();
    piece[0] = rules::UpperLetter(letter);
    const bool file = letter <= 'h';
    if (!file)
      meanings.front() = piece;
    else if (text.size() < 2 || text[1] < '1' || text[1] > '8')
      meanings.push_back(piece);
  }
  if (letters == san::Letters::Portuguese)
    for (std::string& meaning : meanings) meaning = san::FromPortuguese(meaning);
  return meanings;
}

/// The legal moves an ambiguous text (English letters) may mean: the named piece of the side to
/// move going to the text's target, from a square that agrees with the file or rank given.
std::vector<rules::Move> CandidatesOf(const rules::Position& position, std::string_view text) {
  std::vector<rules::Move> candidates;
  if (text.empty()) return candidates;
  const char named = rules::UpperLetter(text[0]);
  const char piece = position.WhiteToMove ? named : rules::LowerLetter(named);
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
  const san::Letters other =
      letters == san::Letters::Portuguese ? san::Letters::English : san::Letters::Portuguese;
  std::vector<std::string> attempts = MeaningsIn(text, letters);
  for (std::string& meaning : MeaningsIn(text, other)) attempts.push_back(std::move(meaning));

  // A move found by either reading is taken; otherwise the most telling verdict stands:
  // ambiguous (with its candidates), then illegal, then unreadable.
  Reading reading;
  for (const std::string& attempt : attempts) {
    rules::Move move;
    const san::Reading outcome = san::Read(position, attempt, move);
    if (outcome == san::Reading::Legal) return {outcome, move, {}};
    if (outcome == san::Reading::Ambiguous && reading.Outcome != san::Reading::Ambiguous)
      reading = {outcome, {}, CandidatesOf(position, attempt)};
    else if (outcome == san::Reading::Illegal && reading.Outcome == san::Reading::Unreadable)
      reading.Outcome = outcome;
  }
  return reading;
}

}  // namespace typed
