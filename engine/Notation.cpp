#include "Notation.h"

#include <cctype>
#include <sstream>

namespace engine {

namespace {

constexpr std::string_view kInitialBoard = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";

std::string SquareText(int index) {
  return {static_cast<char>('a' + FileOfIndex(index)), static_cast<char>('8' - RowOfIndex(index))};
}

bool IsCount(const std::string& field) {
  if (field.empty()) return false;
  for (char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

PositionSetup StartPosition() {
  PositionSetup setup;
  setup.board[0] = '_';
  kInitialBoard.copy(setup.board.data() + 1, kBoardSize);
  setup.board[kBoardSize + 1] = '\0';
  setup.castling = CastleSet::All();
  return setup;
}

std::optional<PositionSetup> ParseFen(std::string_view fen, std::string& error) {
  std::istringstream fields{std::string(fen)};
  std::string placement, side, castling, enPassant, halfMoves, fullMoves, extra;
  if (!(fields >> placement >> side)) {
    error = "FEN needs at least the piece placement and the side to move";
    return std::nullopt;
  }
  fields >> castling >> enPassant >> halfMoves >> fullMoves;
  if (fields >> extra) {
    error = "FEN has more than six fields";
    return std::nullopt;
  }

  PositionSetup setup;
  setup.board.fill(' ');
  setup.board[kBoardSize + 1] = '\0';
  int row = 0;
  int file = 0;
  for (char c : placement) {
    if (c == '/') {
      if (file != 8 || ++row > 7) {
        error = "FEN placement: each of the 8 ranks must hold exactly 8 squares";
        return std::nullopt;
      }
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else if (kPieceLetters.find(c) != std::string_view::npos) {
      if (file < 8) setup.board[1 + row * 8 + file] = c;
      ++file;
    } else {
      error = std::string("FEN placement: unknown character '") + c + "'";
      return std::nullopt;
    }
    if (file > 8) {
      error = "FEN placement: a rank holds more than 8 squares";
      return std::nullopt;
    }
  }
  if (row != 7 || file != 8) {
    error = "FEN placement: each of the 8 ranks must hold exactly 8 squares";
    return std::nullopt;
  }

  if (side != "w" && side != "b") {
    error = "FEN side to move must be 'w' or 'b'";
    return std::nullopt;
  }
  setup.whiteToMove = side == "w";

  if (!castling.empty() && castling != "-") {
    for (char c : castling) {
      const std::size_t bit = std::string_view("KQkq").find(c);
      if (bit == std::string_view::npos) {
        error = "FEN castling field: only K, Q, k, q or '-'";
        return std::nullopt;
      }
      setup.castling.Include(static_cast<CanStillCastle>(bit));
    }
  }

  if (!enPassant.empty() && enPassant != "-") {
    const bool wellFormed = enPassant.size() == 2 && enPassant[0] >= 'a' && enPassant[0] <= 'h' &&
                            (enPassant[1] == '3' || enPassant[1] == '6');
    if (!wellFormed) {
      error = "FEN en passant field: a square on rank 3 or 6, or '-'";
      return std::nullopt;
    }
    setup.enPassant = SquareAt(enPassant[0] - 'a' + 1, enPassant[1] - '0');
  }

  if ((!halfMoves.empty() && !IsCount(halfMoves)) || (!fullMoves.empty() && !IsCount(fullMoves))) {
    error = "FEN move counters must be numbers";
    return std::nullopt;
  }
  return setup;
}

std::string MoveText(Move move) {
  std::string text = SquareText(move.From()) + SquareText(move.To());
  if (move.Has(Promotion)) text += " nbrq"[move.PromotionPiece()];
  return text;
}

std::unique_ptr<TEngine> EngineAt(std::string_view fen, std::string& error) {
  const std::optional<PositionSetup> setup = ParseFen(fen, error);
  if (!setup) return nullptr;
  auto engine = std::make_unique<TEngine>();
  engine->CopyPosition(setup->board.data(), setup->whiteToMove, setup->castling, setup->enPassant);
  return engine;
}

}  // namespace engine
