/*
 * Turns a search report into what the panel and the evaluation bar show. Scores arrive from the
 * side to move and pass through WhiteScore first, so the sign and the share both speak for white.
 * The two functions that walk a line work on a copy of the starting position and cut the line with
 * the same LegalPrefix, which keeps the moves written and the positions reached in step.
 */
#include "AnalysisText.h"

#include <QCoreApplication>
#include <cstdlib>

#include "Coordinates.h"
#include "InfoLine.h"
#include "ReviewMarks.h"
#include "San.h"

namespace analysis {

namespace {

const QChar kMinus(0x2212);

QString DecimalComma() { return QCoreApplication::translate("analysis", ",", "decimal separator"); }

/// A whole number and tenths or hundredths: 1234, 2 → "12,34".
QString Fixed(std::int64_t value, int decimals) {
  // The remainder is padded with zeros to the number of decimals: 205 with 2 gives "2,05", not
  // "2,5". Callers pass values that are not negative and put the sign in front themselves.
  const std::int64_t unit = decimals == 2 ? 100 : 10;
  return QString::number(value / unit) + DecimalComma() +
         QStringLiteral("%1").arg(value % unit, decimals, 10, QLatin1Char('0'));
}

/// The score with white's sign: positive when white is better.
int WhiteScore(const ThinkingReport& line, bool whiteToMove) {
  return whiteToMove ? line.Score : -line.Score;
}

std::string CoordinateText(const rules::Move& move) {
  std::string text = coord::SquareName(move.From) + "-" + coord::SquareName(move.To);
  // In "e2-e4" the file letters stand at 0 and 3, the dash at 2.
  text[0] = rules::UpperLetter(text[0]);
  text[3] = rules::UpperLetter(text[3]);
  return text;
}

}  // namespace

QString ScoreText(const ThinkingReport& line, bool whiteToMove) {
  const int score = WhiteScore(line, whiteToMove);
  const QString sign = score > 0 ? QStringLiteral("+") : score < 0 ? QString(kMinus) : QString();
  // Here Score is the distance to mate, not centipawns, so it is written whole, and a mate for
  // white gets no plus sign.
  if (line.Mate)
    return (score < 0 ? QString(kMinus) : QString()) + QStringLiteral("M") + QString::number(std::abs(score));
  return sign + Fixed(std::abs(score), 2);
}

double WhiteShare(const ThinkingReport& line, bool whiteToMove) {
  const int score = WhiteScore(line, whiteToMove);
  if (line.Mate) return score > 0 ? 1.0 : 0.0;
  return review::ExpectedScore(score);
}

QString SpeedText(std::uint64_t nodesPerSecond) {
  const auto n = static_cast<std::int64_t>(nodesPerSecond);
  if (n < 1000) return QCoreApplication::translate("analysis", "%1 nós/s").arg(n);
  if (n < 1000000) return QCoreApplication::translate("analysis", "%1 mil nós/s").arg(n / 1000);
  // Dividing by 100000 leaves tenths of a million: 1250000 becomes 12, written "1,2". Digits
  // beyond that are cut, not rounded.
  return QCoreApplication::translate("analysis", "%1 M nós/s").arg(Fixed(n / 100000, 1));
}

std::vector<std::string> LineMoves(const rules::Setup& point, const std::vector<rules::Move>& pv,
                                   std::optional<san::Letters> letters) {
  std::vector<std::string> moves;
  rules::Position position = point.Position;
  int number = std::max(1, point.FullMoveNumber);
  for (const rules::Move& move : LegalPrefix(position, pv)) {
    // Written before the move is played, since the notation depends on the position the move is
    // made from.
    const std::string written =
        letters ? san::WithLetters(san::Write(position, move), *letters) : CoordinateText(move);
    // With black to move at 12, the line reads "12. … Cf6", "13. d4", and black's next move stands
    // bare, because moves is no longer empty.
    if (position.WhiteToMove)
      moves.push_back(std::to_string(number) + ". " + written);
    else
      moves.push_back(moves.empty() ? std::to_string(number) + ". … " + written : written);
    // The number rises after black's move; this has to be tested before Play changes the side to
    // move.
    if (!position.WhiteToMove) ++number;
    rules::Play(position, move);
  }
  return moves;
}

rules::Position PositionAfter(const rules::Setup& point, const std::vector<rules::Move>& pv,
                              std::size_t count) {
  rules::Position position = point.Position;
  const std::vector<rules::Move> legal = LegalPrefix(position, pv);
  // A count beyond the legal moves stops at the last of them, and 0 gives the starting position
  // itself.
  for (std::size_t i = 0; i < std::min(count, legal.size()); ++i) rules::Play(position, legal[i]);
  return position;
}

}  // namespace analysis
