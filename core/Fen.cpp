/*
 * Converts between FEN text and a rules::Setup, and judges whether a position could arise in play.
 * Read splits the text into words, and ReadFields takes them in FEN order, filling one ReadResult
 * and stopping at the first fault, which Fail records there. Only a text that passes goes on to
 * ImpossibilityKind, which examines the finished position as a whole. Write goes the other way and
 * judges nothing.
 */
#include "Fen.h"

#include <array>
#include <charconv>
#include <vector>

#include "Coordinates.h"
#include "Words.h"

namespace fen {
namespace {

// White's six letters come first: ImpossibilityKind cuts the string at index 6 to total one
// colour.
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";

std::size_t Slot(Square s) { return static_cast<std::size_t>(SquareNumber(s)); }

bool Fail(ReadResult& result, Fault kind, const char* pattern, std::string_view field = {}) {
  result.Kind = kind;
  // The field is copied into the result first, as the view may point at a caller's local
  // character; the message is then built from the copy.
  result.Field = std::string(field);
  result.Error = Message::Of(pattern, {Message::Verbatim(result.Field)});
  return false;
}

// Walks the field from a8, with file as the next square to fill, so 9 means a full rank. For "4P3"
// file goes from 1 to 5, the pawn lands on the e-file, and file moves on to 6 and then 9.
bool ReadPlacement(std::string_view field, ReadResult& result) {
  rules::BoardArray& board = result.Setup.Position.Board;
  int rank = 8, file = 1;
  bool shaped = true;  // every rank so far has exactly 8 squares, and there are at most 8 ranks
  for (const char c : field) {
    if (c == '/') {
      // A slash is valid only after a full rank and not once rank 1 is reached, so a ninth rank or
      // a trailing slash ends the loop.
      shaped = file == 9 && rank > 1;
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else if (kPieceLetters.find(c) != std::string_view::npos) {
      // A ninth piece must not be stored: SquareAt would give None, whose slot is the filler at
      // index 0. The step to file 10 then marks the shape as wrong.
      if (file <= 8) board[Slot(SquareAt(file, rank))] = c;
      ++file;
    } else {
      return Fail(result, Fault::UnknownCharacter,
                  CORE_TEXT("core", "caractere desconhecido \"%1\" na disposição das peças"),
                  std::string_view(&c, 1));
    }
    shaped = shaped && file <= 9;
    if (!shaped) break;
  }
  // This also catches a field that simply stops early: "8/8" breaks no rule in the loop but ends
  // on rank 7.
  if (!shaped || rank != 1 || file != 9)
    return Fail(result, Fault::PlacementShape,
                CORE_TEXT("core", "a disposição das peças precisa de 8 linhas de 8 casas"), field);
  return true;
}

bool ReadCastling(std::string_view field, ReadResult& result) {
  if (field == "-") return true;
  for (const char c : field) {
    switch (c) {
      case 'K':
        result.Setup.Position.Castling.Include(CanStillCastle::WhiteKingSide);
        break;
      case 'Q':
        result.Setup.Position.Castling.Include(CanStillCastle::WhiteQueenSide);
        break;
      case 'k':
        result.Setup.Position.Castling.Include(CanStillCastle::BlackKingSide);
        break;
      case 'q':
        result.Setup.Position.Castling.Include(CanStillCastle::BlackQueenSide);
        break;
      default:
        // Rook files name the castling of Chess960, where king and rooks start anywhere.
        result.Variant = (c >= 'A' && c <= 'H') || (c >= 'a' && c <= 'h');
        // "HAha" ends here at its first letter as Chess960, while "KX" ends at the X as plain
        // invalid castling.
        return result.Variant ? Fail(result, Fault::Chess960Castling,
                                     CORE_TEXT("core", "roque de Chess960 (\"%1\")"), field)
                              : Fail(result, Fault::Castling,
                                     CORE_TEXT("core", "direitos de roque inválidos: \"%1\""), field);
    }
  }
  return true;
}

// The whole field must be a number: "12x" leaves characters over, an overflow sets the error code,
// and "-1" parses but falls below lowest.
bool ReadCount(std::string_view field, int lowest, int& count) {
  const auto [end, problem] = std::from_chars(field.data(), field.data() + field.size(), count);
  return problem == std::errc() && end == field.data() + field.size() && count >= lowest;
}

// Only the placement is required. An omitted side means White to move, omitted castling means no
// rights, and omitted counters leave the result's initial values.
bool ReadFields(const std::vector<std::string>& fields, ReadResult& result) {
  rules::Position& position = result.Setup.Position;
  if (fields.empty()) return Fail(result, Fault::Empty, CORE_TEXT("core", "o texto está vazio"));
  if (fields.size() > 6)
    return Fail(result, Fault::TooManyFields, CORE_TEXT("core", "há mais de seis campos"));
  position.Board.fill(' ');
  position.Board[0] = '_';
  position.Board[65] = '\0';
  position.Castling = CastleSet();
  if (!ReadPlacement(fields[0], result)) return false;

  const std::string_view side = fields.size() > 1 ? std::string_view(fields[1]) : "w";
  if (side != "w" && side != "b" && side != "W" && side != "B")
    return Fail(result, Fault::SideToMove,
                CORE_TEXT("core", "a vez de jogar deve ser \"w\" ou \"b\", não \"%1\""), side);
  position.WhiteToMove = side == "w" || side == "W";

  if (fields.size() > 2 && !ReadCastling(fields[2], result)) return false;

  const std::string_view enPassant = fields.size() > 3 ? std::string_view(fields[3]) : "-";
  if (enPassant != "-") {
    const Square square = coord::SquareNamed(enPassant);
    // Either rank passes here; whether it suits the side to move is left to EnPassantPossible.
    if (square == Square::None || (RankOf(square) != 3 && RankOf(square) != 6))
      return Fail(result, Fault::EnPassantSquare, CORE_TEXT("core", "casa de en passant inválida: \"%1\""),
                  enPassant);
    position.EnPassant = square;
  }

  // Some programs write 0 for the move number of a set-up position: it means the first move.
  if (fields.size() > 4 && !ReadCount(fields[4], 0, result.Setup.HalfMoveClock))
    return Fail(result, Fault::HalfMoveClock, CORE_TEXT("core", "contagem de meios-lances inválida: \"%1\""),
                fields[4]);
  if (fields.size() > 5 && !ReadCount(fields[5], 0, result.Setup.FullMoveNumber))
    return Fail(result, Fault::MoveNumber, CORE_TEXT("core", "número do lance inválido: \"%1\""), fields[5]);
  if (result.Setup.FullMoveNumber == 0) result.Setup.FullMoveNumber = 1;
  return true;
}

/// A piece's letter of the given colour: upper case for white.
char Letter(char piece, bool white) { return white ? rules::UpperLetter(piece) : rules::LowerLetter(piece); }

}  // namespace

std::string Write(const rules::Setup& setup) {
  const rules::Position& position = setup.Position;
  std::string text;
  for (int rank = 8; rank >= 1; --rank) {
    // Counts the empty squares since the last piece, written as one digit when a piece or the end
    // of the rank follows: a lone white pawn on the e-file gives "4P3".
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const char c = position.Board[Slot(SquareAt(file, rank))];
      if (rules::ColorOfLetter(c) < 0) {
        ++empty;
        continue;
      }
      if (empty > 0) text += static_cast<char>('0' + empty);
      empty = 0;
      text += c;
    }
    if (empty > 0) text += static_cast<char>('0' + empty);
    if (rank > 1) text += '/';
  }
  text += position.WhiteToMove ? " w " : " b ";
  const std::array<std::pair<CanStillCastle, char>, 4> rights{{{CanStillCastle::WhiteKingSide, 'K'},
                                                               {CanStillCastle::WhiteQueenSide, 'Q'},
                                                               {CanStillCastle::BlackKingSide, 'k'},
                                                               {CanStillCastle::BlackQueenSide, 'q'}}};
  // An unchanged length after the loop shows that no right was written, and the field then needs a
  // dash.
  const std::size_t before = text.size();
  for (const auto& [right, letter] : rights)
    if (position.Castling.Contains(right)) text += letter;
  if (text.size() == before) text += '-';
  text += ' ';
  text += position.EnPassant == Square::None ? "-" : coord::SquareName(position.EnPassant);
  text += ' ' + std::to_string(setup.HalfMoveClock) + ' ' + std::to_string(setup.FullMoveNumber);
  return text;
}

ReadResult Read(std::string_view text) {
  ReadResult result;
  if (!ReadFields(text::Words(text), result)) return result;
  result.Impossible = ImpossibilityKind(result.Setup.Position);
  result.Error = ImpossibilityOf(result.Setup.Position);
  result.Ok = result.Impossible == Impossibility::None;
  if (!result.Ok) result.Kind = Fault::Impossible;
  return result;
}

Impossibility ImpossibilityKind(const rules::Position& position) {
  std::array<int, 128> count{};
  bool pawnOnEdge = false;
  for (int n = 1; n <= kSquareCount; ++n) {
    const char c = position.Board[static_cast<std::size_t>(n)];
    ++count[static_cast<unsigned char>(c) & 127];
    const int rank = RankOf(SquareFromNumber(n));
    pawnOnEdge = pawnOnEdge || ((c == 'P' || c == 'p') && (rank == 1 || rank == 8));
  }
  const auto pieces = [&](bool white) {
    int total = 0;
    for (const char c : kPieceLetters.substr(white ? 0 : 6, 6)) total += count[static_cast<unsigned char>(c)];
    return total;
  };
  // Must come before the check test: KingAttacked answers by convention when a king is missing,
  // which would give a misleading reason.
  if (count['K'] != 1 || count['k'] != 1) return Impossibility::KingCount;
  if (pawnOnEdge) return Impossibility::PawnOnEdge;
  // The king tested belongs to the side that just moved, as no legal move leaves its own king
  // attacked.
  if (rules::KingAttacked(position.Board, !position.WhiteToMove)) return Impossibility::SideNotToMoveInCheck;
  if ((position.Castling.Bits() & ~CastlingWithPieces(position.Board).Bits()) != 0)
    return Impossibility::CastlingWithoutPieces;
  if (!EnPassantPossible(position)) return Impossibility::ImpossibleEnPassant;
  // Last, so a reason that makes the position meaningless to search is never hidden behind it.
  if (count['P'] > 8 || count['p'] > 8 || pieces(true) > 16 || pieces(false) > 16)
    return Impossibility::TooManyPieces;
  return Impossibility::None;
}

// Looks at the present squares alone, so the result is the most that can be allowed: it cannot
// tell whether a king or rook at home has moved before.
CastleSet CastlingWithPieces(const rules::BoardArray& board) {
  CastleSet rights;
  for (const rules::CastlingForm& form : rules::kCastlingForms)
    if (board[Slot(form.KingFrom)] == form.King && board[Slot(form.RookFrom)] == form.Rook)
      rights.Include(form.Right);
  return rights;
}

// The square lies behind a pawn of the side that just moved, which came from the square beyond it.
bool EnPassantPossible(const rules::Position& position) {
  const Square square = position.EnPassant;
  if (square == Square::None) return true;
  // With White to move and e6 as the square, forward is -1: e6 and e7 must be empty and a black
  // pawn must stand on e5. The rank is fixed at 6 or 3, so both neighbours stay on the board.
  const int forward = position.WhiteToMove ? -1 : 1;  // the direction the last pawn moved
  const int rank = position.WhiteToMove ? 6 : 3;
  const char pawn = Letter('p', !position.WhiteToMove);
  const auto at = [&](int dr) { return position.Board[Slot(SquareAt(FileOf(square), rank + dr))]; };
  return RankOf(square) == rank && at(0) == ' ' && at(-forward) == ' ' && at(forward) == pawn;
}

Message ImpossibilityOf(const rules::Position& position) {
  switch (ImpossibilityKind(position)) {
    case Impossibility::None:
      return {};
    case Impossibility::KingCount:
      return Message::Of(CORE_TEXT("core", "cada lado precisa de exatamente um rei"));
    case Impossibility::PawnOnEdge:
      return Message::Of(CORE_TEXT("core", "há um peão na primeira ou na última linha"));
    case Impossibility::TooManyPieces:
      return Message::Of(CORE_TEXT("core", "um lado tem mais de 8 peões ou mais de 16 peças"));
    case Impossibility::SideNotToMoveInCheck:
      return Message::Of(CORE_TEXT("core", "o rei do lado que não tem a vez está em xeque"));
    case Impossibility::CastlingWithoutPieces:
      return Message::Of(CORE_TEXT("core", "há direito de roque sem o rei e a torre nas casas iniciais"));
    case Impossibility::ImpossibleEnPassant:
      return Message::Of(CORE_TEXT("core", "a casa de en passant não segue um avanço duplo de peão"));
  }
  // Reached only when the kind matches no case above; a non-void function must not run off its
  // end.
  return {};
}

}  // namespace fen
