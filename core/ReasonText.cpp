/*
 * Turns a Reason into one sentence, built as a Message whose slots hold moves, pieces, squares and
 * numbers. ReasonText and SpokenReason differ just in the MoveForm they give to Worded, which
 * picks the sentence by the reason's kind. Worded gets its moves from LineOf, which replays the
 * line on a copy of the start setup and calls the form before playing the move, because notation
 * and wording depend on the position the move is made in.
 */
#include "ReasonText.h"

#include <functional>
#include <string>

#include "Coordinates.h"
#include "San.h"
#include "SpokenMove.h"

namespace reasons {
namespace {

/// One move of a line in the chosen form: the position it is made in, the move, and whether it
/// opens the line (a black move then carries its number too).
using MoveForm = std::function<Message(const rules::Setup&, const rules::Move&, bool)>;

// `setup` must be the one before the move. At move 2 with black to play, an opening move starts
// with "2..."; a black move later in the line gets no number, as white's move before it carries
// one.
Message Numbered(const rules::Setup& setup, const rules::Move& move, bool opens, san::Letters letters) {
  std::string text;
  if (setup.Position.WhiteToMove)
    text = std::to_string(setup.FullMoveNumber) + ".";
  else if (opens)
    text = std::to_string(setup.FullMoveNumber) + "...";
  return Message::Verbatim(text + san::WithLetters(san::Write(setup.Position, move), letters));
}

/// The first `count` moves of the line (all when fewer), one after another, up to any move
/// that is not legal where it stands.
Message LineOf(const Reason& reason, std::size_t count, const MoveForm& form) {
  // Playing happens on this copy, so the reason stays as it was and the line can be written again.
  rules::Setup setup = reason.Start;
  Message line;
  for (std::size_t i = 0; i < count && i < reason.Line.size(); ++i) {
    const rules::Move& move = reason.Line[i];
    // Empty squares are ruled out before the legality test is asked about them.
    if (move.From == Square::None || move.To == Square::None ||
        !rules::IsLegal(setup.Position, move.From, move.To))
      break;
    const Message written = form(setup, move, i == 0);
    if (i == 0)
      line = written;
    else if (written.Pattern == nullptr && line.Pattern == nullptr)
      line = Message::Verbatim(line.Literal + " " + written.Literal);
    else
      line = Message::Of(CORE_TEXT("core", "%1; %2"), {line, written});
    // The number goes up after black's move, and this must come before Play, which passes the turn
    // to the other side.
    if (!setup.Position.WhiteToMove) ++setup.FullMoveNumber;
    rules::Play(setup.Position, move);
  }
  // Stays an empty message when the line has no moves or its first one cannot be played.
  return line;
}

// Takes letters of either case, so both colours share the names; a letter not listed is worded as
// a pawn.
Message PieceCalled(char letter) {
  switch (rules::LowerLetter(letter)) {
    case 'k':
      return Message::Of(CORE_TEXT("core", "o rei"));
    case 'q':
      return Message::Of(CORE_TEXT("core", "a dama"));
    case 'r':
      return Message::Of(CORE_TEXT("core", "a torre"));
    case 'b':
      return Message::Of(CORE_TEXT("core", "o bispo"));
    case 'n':
      return Message::Of(CORE_TEXT("core", "o cavalo"));
    default:
      return Message::Of(CORE_TEXT("core", "o peão"));
  }
}

// Names what is lost or won, mostly with "um" or "uma", where PieceCalled names a particular piece
// on the board with "o" or "a".
Message MaterialCalled(Material material) {
  switch (material) {
    case Material::Queen:
      return Message::Of(CORE_TEXT("core", "a dama"));
    case Material::Rook:
      return Message::Of(CORE_TEXT("core", "uma torre"));
    case Material::Exchange:
      return Message::Of(CORE_TEXT("core", "a qualidade"));
    case Material::Piece:
      return Message::Of(CORE_TEXT("core", "uma peça"));
    default:
      return Message::Of(CORE_TEXT("core", "um peão"));
  }
}

Message SquareCalled(Square square) { return Message::Verbatim(coord::SquareName(square)); }

// The common parts are built before the kind is known, so their helpers must cope with fields a
// kind does not use; that is why both naming switches have a default.
Message Worded(const Reason& reason, const MoveForm& form) {
  const Message first = LineOf(reason, 1, form);
  const Message lost = MaterialCalled(reason.Lost);
  const Message target = PieceCalled(reason.TargetPiece);
  const Message where = SquareCalled(reason.Target);
  switch (reason.What) {
    case Kind::AllowsMate:
      // Mates that are allowed or given show the whole line, while the other sentences quote at
      // most its first move.
      return Message::Of(
          CORE_TEXT("core", "permite mate em %1: %2"),
          {Message::Verbatim(std::to_string(reason.MateMoves)), LineOf(reason, reason.Line.size(), form)});
    case Kind::MissesMate:
      return Message::Of(CORE_TEXT("core", "perde o mate em %1 que havia com %2"),
                         {Message::Verbatim(std::to_string(reason.MateMoves)), first});
    case Kind::LosesMaterial:
      return Message::Of(CORE_TEXT("core", "perde %1"), {lost});
    case Kind::Hanging:
      return Message::Of(CORE_TEXT("core", "perde %1: deixa %2 em %3 sem defesa"), {lost, target, where});
    case Kind::Fork:
      // The slots go in pairs after the move: first target and its square, then second target and
      // its square.
      return Message::Of(
          CORE_TEXT("core", "perde %1: %2 ataca %3 em %4 e %5 em %6"),
          {lost, first, target, where, PieceCalled(reason.SecondPiece), SquareCalled(reason.Second)});
    case Kind::Pin:
      return Message::Of(CORE_TEXT("core", "perde %1: %2 crava %3 em %4"), {lost, first, target, where});
    case Kind::CheckWins:
      return Message::Of(CORE_TEXT("core", "perde %1: o xeque %2 ganha %3 em %4"),
                         {lost, first, target, where});
    case Kind::MissedGain:
      return Message::Of(CORE_TEXT("core", "havia %1 ganhando %2"), {first, lost});
    case Kind::Mates:
      return Message::Of(
          CORE_TEXT("core", "dá mate em %1: %2"),
          {Message::Verbatim(std::to_string(reason.MateMoves)), LineOf(reason, reason.Line.size(), form)});
    case Kind::Wins:
      return Message::Of(CORE_TEXT("core", "ganha %1"), {lost});
    case Kind::ThreatensMate:
      return Message::Of(CORE_TEXT("core", "ameaça mate em %1"),
                         {Message::Verbatim(std::to_string(reason.MateMoves))});
    // Leaves the switch for the comparison sentences below, which name the better move.
    case Kind::Comparison:
      break;
  }
  // Without a positive margin the sentence leaves the figure out.
  if (reason.Centipawns <= 0) return Message::Of(CORE_TEXT("core", "o melhor era %1"), {first});
  // Rounds hundredths of a pawn to tenths: 147 gives 152 / 10 = 15, written as 1 and 5, so "1,5".
  const int tenths = (reason.Centipawns + 5) / 10;
  // The comma belongs to the pattern and the digits are separate slots, so a translation can use
  // its own decimal sign.
  return Message::Of(CORE_TEXT("core", "o melhor era %1, cerca de %2,%3 peão melhor"),
                     {first, Message::Verbatim(std::to_string(tenths / 10)),
                      Message::Verbatim(std::to_string(tenths % 10))});
}

}  // namespace

Message ReasonText(const Reason& reason, san::Letters letters) {
  return Worded(reason, [letters](const rules::Setup& setup, const rules::Move& move, bool opens) {
    return Numbered(setup, move, opens, letters);
  });
}

Message SpokenReason(const Reason& reason) {
  // Whether the move opens the line is ignored, so spoken moves come without numbers.
  return Worded(reason, [](const rules::Setup& setup, const rules::Move& move, bool) {
    return speech::MoveInWords(setup.Position, move);
  });
}

}  // namespace reasons
