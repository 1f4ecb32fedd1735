/*
 * Builds the spoken sentence for a move from its algebraic text, so the rules are not worked out
 * twice. MoveInWords starts with the castling or the piece and its target, then wraps that message
 * as an argument of the next one for a promotion and for check, mate or stalemate.
 */
#include "SpokenMove.h"

#include <string>

#include "Coordinates.h"
#include "San.h"

namespace speech {

Message PieceName(char letter) {
  switch (letter) {
    case 'K':
    case 'k':
      return Message::Of(CORE_TEXT("core", "Rei"));
    case 'Q':
    case 'q':
      return Message::Of(CORE_TEXT("core", "Dama"));
    case 'R':
    case 'r':
      return Message::Of(CORE_TEXT("core", "Torre"));
    case 'B':
    case 'b':
      return Message::Of(CORE_TEXT("core", "Bispo"));
    case 'N':
    case 'n':
      return Message::Of(CORE_TEXT("core", "Cavalo"));
    default:
      return Message::Of(CORE_TEXT("core", "Peão"));
  }
}

Message MoveInWords(const rules::Position& before, const rules::Move& move) {
  // The algebraic form already knows the capture, the promotion and the check or mate.
  const std::string san = san::Write(before, move);
  Message words;
  // The longer form is tested first, as "O-O-O" also starts with "O-O".
  if (san.starts_with("O-O-O")) {
    words = Message::Of(CORE_TEXT("core", "Roque grande"));
  } else if (san.starts_with("O-O")) {
    words = Message::Of(CORE_TEXT("core", "Roque pequeno"));
  } else {
    // Taken from the board before the move, so a promoting pawn is still called a pawn: "exd8=Q"
    // becomes "Peão captura d8, promove a Dama".
    const char piece = before.Board[static_cast<std::size_t>(SquareNumber(move.From))];
    const Message target = Message::Verbatim(coord::SquareName(move.To));
    words = san.find('x') != std::string::npos
                ? Message::Of(CORE_TEXT("core", "%1 captura %2"), {PieceName(piece), target})
                : Message::Of(CORE_TEXT("core", "%1 %2"), {PieceName(piece), target});
    if (const std::size_t promotion = san.find('=');
        promotion != std::string::npos && promotion + 1 < san.size())
      words = Message::Of(CORE_TEXT("core", "%1, promove a %2"), {words, PieceName(san[promotion + 1])});
  }

  if (san.ends_with('#'))
    return Message::Of(before.WhiteToMove ? CORE_TEXT("core", "%1, xeque-mate, as brancas vencem")
                                          : CORE_TEXT("core", "%1, xeque-mate, as pretas vencem"),
                       {words});
  if (san.ends_with('+')) return Message::Of(CORE_TEXT("core", "%1, xeque"), {words});
  // The text has no mark for stalemate, so the move is played on a copy. Check and mate have
  // already returned, which leaves stalemate as the reason for having no legal move.
  rules::Position after = before;
  rules::Play(after, move);
  if (!rules::HasLegalMove(after)) return Message::Of(CORE_TEXT("core", "%1, afogamento, empate"), {words});
  return words;
}

}  // namespace speech
