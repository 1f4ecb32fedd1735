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
  const Square victim = rules::EnPassantVictim(board_, from, to, FEnPassant);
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
  // The reply is judged by the rules of moving alone: the draws the history adds come after
  // mate, which a move reaching the fiftieth move still gives.
  const bool check = rules::KingAttacked(board_, FWhiteToMove);
  const bool canReply = rules::HasLegalMove(RulesPosition());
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
  if (rules::LacksMatingMaterial(board_)) {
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
  if (IsFiftyMoveDraw()) draw = true;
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
    board_[Slot(to)] = board_[Slot(from)];
    board_[Slot(from)] = ' ';
  });
  DrawSquare(to);
  DrawPiece(to, PieceAt(to));
  DrawBoardLines();
}

void TChessGame::TakeEnPassantVictim(Square from, Square to, Square victim) {
  Fire(OnCapture, Sender(), from, to, PieceAt(victim));
  WritePosition([&] { board_[Slot(victim)] = ' '; });
  DrawSquare(victim);
  DrawBoardLines();
}

void TChessGame::MoveCastlingRook(Square from, Square to) {
  const rules::CastlingForm* form = rules::CastlingFormFor(from, to);
  if (form == nullptr || PieceAt(to) != form->King) return;
  WritePosition([&] {
    board_[Slot(form->RookTo)] = form->Rook;
    board_[Slot(form->RookFrom)] = ' ';
  });
  DrawSquare(form->RookFrom);
  DrawPiece(form->RookTo, form->Rook);
  DrawBoardLines();
  Fire(OnCastle, Sender(), from, to);
}

void TChessGame::UpdateEnPassantAndCastling(Square from, Square to) {
  WritePosition([&] {
    FEnPassant = rules::EnPassantAfter(board_, from, to);
    FCastlingAllowed = rules::CastlingAfter(FCastlingAllowed, from, to);
  });
}

void TChessGame::PromotePawn(Square square) {
  // A handler may leave any character; only a letter makes a piece, anything else (code 0
  // above all, which would cut the position text short) gives a queen.
  if (RankOf(square) == 8 || RankOf(square) == 1)
    WritePosition([&] { board_[Slot(square)] = rules::PromotedLetter(FPromotionPiece, square); });
  DrawSquare(square);
  DrawPiece(square, PieceAt(square));
  DrawBoardLines();
}
