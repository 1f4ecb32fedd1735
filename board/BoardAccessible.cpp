#include "BoardAccessible.h"

#include <QCoreApplication>

#include "BoardRules.h"
#include "Coordinates.h"

namespace boardtext {

namespace {

struct PieceName {
  char letter;  // lower case
  const char* name;
  bool feminine;
};

constexpr PieceName kNames[] = {
    {'p', QT_TRANSLATE_NOOP("boardtext", "peão"), false},
    {'n', QT_TRANSLATE_NOOP("boardtext", "cavalo"), false},
    {'b', QT_TRANSLATE_NOOP("boardtext", "bispo"), false},
    {'r', QT_TRANSLATE_NOOP("boardtext", "torre"), true},
    {'q', QT_TRANSLATE_NOOP("boardtext", "dama"), true},
    {'k', QT_TRANSLATE_NOOP("boardtext", "rei"), false},
};

QString Translated(const char* text) { return QCoreApplication::translate("boardtext", text); }

const PieceName* Find(char letter) {
  const char lower = rules::LowerLetter(letter);
  for (const PieceName& piece : kNames)
    if (piece.letter == lower) return &piece;
  return nullptr;
}

}  // namespace

QString SquareName(Square square) { return QString::fromStdString(coord::SquareName(square)); }

QString Occupant(char letter) {
  const PieceName* piece = Find(letter);
  if (piece == nullptr) return Translated("vazio");
  const bool white = rules::ColorOfLetter(letter) == 1;
  const char* colour = white ? (piece->feminine ? QT_TRANSLATE_NOOP("boardtext", "branca")
                                                : QT_TRANSLATE_NOOP("boardtext", "branco"))
                             : (piece->feminine ? QT_TRANSLATE_NOOP("boardtext", "preta")
                                                : QT_TRANSLATE_NOOP("boardtext", "preto"));
  //: A piece and its colour, "peão branco"; a language may put the colour first.
  return QCoreApplication::translate("boardtext", "%1 %2").arg(Translated(piece->name), Translated(colour));
}

QString SquareDescription(Square square, char letter) {
  //: A square's name and what stands on it, "e4, peão branco".
  return QCoreApplication::translate("boardtext", "%1, %2").arg(SquareName(square), Occupant(letter));
}

QString ChoiceDescription(Square square, char piece) {
  // As the menu says "Promover Sempre a Dama": "a" before the piece, whatever its gender.
  const PieceName* found = Find(piece);
  const QString name = found != nullptr ? Translated(found->name) : QString();
  return QCoreApplication::translate("boardtext", "%1, promover a %2").arg(SquareName(square), name);
}

}  // namespace boardtext
