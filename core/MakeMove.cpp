// Making a move: its side effects on the board, the redraws, the events in their fixed order
// and the judgement of check, mate and the draws.

#include "ChessGame.h"

namespace {

std::size_t Slot(Square s) { return static_cast<std::size_t>(SquareNumber(s)); }

}  // namespace

bool TChessGame::PlayerMove(Square from, Square to) {
  StopThinking();
  const bool made = MakeMove(from, to);
  StartThinking();
  return made;
}

bool TChessGame::PlayerMove(Square from, Square to, char promotion) {
  return WithPromotionPiece(promotion, [&] { return PlayerMove(from, to); });
}

bool TChessGame::MakeMove(Square from, Square to, char promotion) {
  return WithPromotionPiece(promotion, [&] { return MakeMove(from, to); });
}

bool TChessGame::MakeMove(Square from, Square to) {
  FGameOver = false;
  if (!IsLegalMove(from, to)) return false;

  // What the move takes en passant is decided on the board before it.
  const Square victim = rules::EnPassantVictim(FBoard, from, to, FEnPassant);
  RecordCurrentPoint(from, to);

  DrawSquare(from);
  SlideMovingPiece(from, to);
  const char captured = PieceAt(to);
  MovePieceLetters(from, to);

  // The history end moves before any event, so a handler listing the moves sees this one.
  WritePosition([&] {
    if (!FWhiteToMove) ++FCurrentMove;
    FWhiteToMove = !FWhiteToMove;
  });
  FHistoryEndMove = FCurrentMove;
  FHistoryEndWhite = FWhiteToMove;

  Fire(OnLegalMove, Sender(), from, to);
  if (captured != ' ') Fire(OnCapture, Sender(), from, to, captured);
  const char arrived = PieceAt(to);
  if ((arrived == 'p' || arrived == 'P') && (RankOf(to) == 8 || RankOf(to) == 1)) {
    Fire(OnPromotion, Sender(), from, to, FPromotionPiece);
    PromotePawn(to);
  }
  if (victim != Square::None) TakeEnPassantVictim(from, to, victim);
  MoveCastlingRook(from, to);
  UpdateEnPassantAndCastling(from, to);

  // Check is judged on the board after the whole move: the castling rook on its new square,
  // the promoted piece in place, the pawn taken en passant gone.
  const bool check = rules::KingAttacked(FBoard, FWhiteToMove);
  const bool canReply = HasLegalMove();
  bool draw = false;
  if (check) {
    Fire(OnCheck, Sender(), from, to);
    if (!canReply && OnMate) {
      FGameOver = true;
      OnMate(Sender(), from, to);
    }
  } else if (!canReply) {
    Fire(OnStaleMate, Sender(), from, to);
    draw = true;
  }
  if (LacksMatingMaterial()) {
    Fire(OnNoMatingMaterial, Sender());
    draw = true;
  }

  RecordCurrentPoint(Square::None, Square::None);
  FHistoryEndMove = FCurrentMove;
  FHistoryEndWhite = FWhiteToMove;
  if (IsThreefoldRepetition()) {
    Fire(OnThreefoldPosition, Sender());
    draw = true;
  }
  if (draw && OnDraw) {
    FGameOver = true;
    OnDraw(Sender());
  }
  PositionShown();
  Fire(OnPaint, Sender());
  return true;
}

void TChessGame::MovePieceLetters(Square from, Square to) {
  WritePosition([&] {
    FBoard[Slot(to)] = FBoard[Slot(from)];
    FBoard[Slot(from)] = ' ';
  });
  DrawSquare(to);
  DrawPiece(to, PieceAt(to));
  DrawBoardLines();
}

void TChessGame::TakeEnPassantVictim(Square from, Square to, Square victim) {
  Fire(OnCapture, Sender(), from, to, PieceAt(victim));
  WritePosition([&] { FBoard[Slot(victim)] = ' '; });
  DrawSquare(victim);
  DrawBoardLines();
}

void TChessGame::MoveCastlingRook(Square from, Square to) {
  const rules::CastlingForm* form = rules::CastlingFormFor(from, to);
  if (form == nullptr || PieceAt(to) != form->King) return;
  WritePosition([&] {
    FBoard[Slot(form->RookTo)] = form->Rook;
    FBoard[Slot(form->RookFrom)] = ' ';
  });
  DrawSquare(form->RookFrom);
  DrawPiece(form->RookTo, form->Rook);
  DrawBoardLines();
  Fire(OnCastle, Sender(), from, to);
}

void TChessGame::UpdateEnPassantAndCastling(Square from, Square to) {
  const char moved = PieceAt(to);
  const bool doubleStep = (moved == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                          (moved == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  WritePosition([&] {
    FEnPassant = doubleStep ? SquareFromNumber((SquareNumber(from) + SquareNumber(to)) / 2) : Square::None;
    // A move from a corner or a king square gives up the castling it concerns; so does a
    // capture on a corner, or a rook reaching the emptied corner later could still castle.
    for (const rules::CastlingForm& form : rules::kCastlingForms)
      if (from == form.KingFrom || from == form.RookFrom || to == form.RookFrom)
        FCastlingAllowed.Exclude(form.Right);
  });
}

void TChessGame::PromotePawn(Square square) {
  // A handler may leave any character; only a letter makes a piece, anything else (code 0
  // above all, which would cut the position text short) gives a queen.
  const char choice = rules::UpperLetter(FPromotionPiece);
  const char upper = (choice >= 'A' && choice <= 'Z') ? choice : 'Q';
  if (RankOf(square) == 8 || RankOf(square) == 1) {
    const char letter = RankOf(square) == 8 ? upper : static_cast<char>(upper + 32);
    WritePosition([&] { FBoard[Slot(square)] = letter; });
  }
  DrawSquare(square);
  DrawPiece(square, PieceAt(square));
  DrawBoardLines();
}

bool TChessGame::LacksMatingMaterial() const {
  int white = 0, black = 0;
  for (int n = 1; n <= kSquareCount; ++n) {
    const char c = FBoard[static_cast<std::size_t>(n)];
    if (rules::ColorOfLetter(c) == 1) white += rules::MaterialValue(c);
    if (rules::ColorOfLetter(c) == 0) black += rules::MaterialValue(c);
  }
  return white < 5 && black < 5;
}
