#include "BoardAccessible.h"

#include "BoardRules.h"

namespace boardtext {

namespace {

struct PieceName {
  char letter;  // lower case
  const char* name;
  bool feminine;
};

constexpr PieceName kNames[] = {
    {'p', "peão", false}, {'n', "cavalo", false}, {'b', "bispo", false},
    {'r', "torre", true}, {'q', "dama", true},    {'k', "rei", false},
};

const PieceName* Find(char letter) {
  const char lower = rules::LowerLetter(letter);
  for (const PieceName& piece : kNames)
    if (piece.letter == lower) return &piece;
  return nullptr;
}

}  // namespace

QString SquareName(Square square) {
  if (square == Square::None) return {};
  return QString(QChar::fromLatin1(static_cast<char>('a' + FileOf(square) - 1))) +
         QString::number(RankOf(square));
}

QString Occupant(char letter) {
  const PieceName* piece = Find(letter);
  if (piece == nullptr) return QStringLiteral("vazio");
  const bool white = rules::ColorOfLetter(letter) == 1;
  const char* colour =
      white ? (piece->feminine ? "branca" : "branco") : (piece->feminine ? "preta" : "preto");
  return QString::fromUtf8(piece->name) + QLatin1Char(' ') + QLatin1String(colour);
}

QString SquareDescription(Square square, char letter) {
  return SquareName(square) + QStringLiteral(", ") + Occupant(letter);
}

QString ChoiceDescription(Square square, char piece) {
  // As the menu says "Promover Sempre a Dama": "a" before the piece, whatever its gender.
  const PieceName* found = Find(piece);
  const QString name = found != nullptr ? QString::fromUtf8(found->name) : QString();
  return SquareName(square) + QStringLiteral(", promover a ") + name;
}

}  // namespace boardtext
