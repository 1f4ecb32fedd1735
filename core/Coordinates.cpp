/*
 * Turns squares and moves into coordinate text and back, with the move functions built on the
 * square functions. Text that does not fit comes back as None or as an empty optional.
 */
#include "Coordinates.h"

namespace coord {

std::string SquareName(Square s) {
  if (s == Square::None) return {};
  return {static_cast<char>('a' + FileOf(s) - 1), static_cast<char>('0' + RankOf(s))};
}

Square SquareNamed(std::string_view name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
    return Square::None;
  return SquareAt(name[0] - 'a' + 1, name[1] - '0');
}

std::string MoveName(const rules::Move& move) {
  std::string text = SquareName(move.From) + SquareName(move.To);
  if (move.Promotion != 0) text += rules::LowerLetter(move.Promotion);
  return text;
}

std::optional<rules::Move> MoveNamed(std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  rules::Move move{SquareNamed(text.substr(0, 2)), SquareNamed(text.substr(2, 2)), 0};
  if (move.From == Square::None || move.To == Square::None) return std::nullopt;
  if (text.size() == 5) {
    // Only lower-case letters pass: "e7e8q" gives the promotion letter 'Q', while "e7e8Q" is
    // refused.
    if (std::string_view("qrbn").find(text[4]) == std::string_view::npos) return std::nullopt;
    move.Promotion = rules::UpperLetter(text[4]);
  }
  return move;
}

}  // namespace coord
