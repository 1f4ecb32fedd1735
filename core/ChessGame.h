#pragma once
// The game held by the board: position, rules, making moves, game history.
// Plain C++; the board control (TChessBrd) derives from it and fills in the drawing,
// animation and thinking hooks. Everything here runs on the user-interface thread,
// except Snapshot() and PositionStamp(), which the thinking thread may call at any time.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "BoardRules.h"
#include "Events.h"
#include "MoveRules.h"
#include "Square.h"

/// One entry of the game history: the point's position and the move made from it.
struct MoveInfo {
  std::string Position;        // the 64-character position text of the point
  CastleSet Castling;          // CastlingAllowed at the point
  Square From = Square::None;  // the move made from this point (None until one is made)
  Square To = Square::None;
  Square EnPassant = Square::None;  // EnPassant at the point
};

/// What the thinking thread copies before a search: a consistent view of the position.
struct PositionSnapshot {
  rules::Setup Position;
  std::uint64_t Stamp = 0;  // PositionStamp() at the time of the copy
};

class TChessGame {
 public:
  /// sender: the object passed as Sender to every event (the board control).
  explicit TChessGame(TObject* sender = nullptr);
  virtual ~TChessGame() = default;
  TChessGame(const TChessGame&) = delete;
  TChessGame& operator=(const TChessGame&) = delete;

  // ---- Position --------------------------------------------------------------------------
  std::string Position() const;
  void SetPosition(std::string_view text);
  bool WhiteToMove() const { return FWhiteToMove; }
  void SetWhiteToMove(bool value);
  CastleSet CastlingAllowed() const { return FCastlingAllowed; }
  void SetCastlingAllowed(CastleSet value);
  Square EnPassant() const { return FEnPassant; }
  void SetEnPassant(Square value);
  int CurrentMove() const { return FCurrentMove; }
  /// The piece letter on square 1..64 (a blank for an empty square); None reads the filler.
  char PieceAt(Square s) const { return board_[SquareNumber(s)]; }
  /// 1 white piece, 0 black piece, -1 none.
  int PieceColor(Square s) const;
  void NewGame();
  void ResetGame();
  /// Changes whenever another game begins on the board (ResetGame, LoadGame), so a host can
  /// tell whether the game it once put there is still the one being played.
  std::uint64_t GameSerial() const { return FGameSerial; }

  // ---- Legality ----------------------------------------------------------------------------
  bool IsLegalMove(Square from, Square to) const;
  bool HasLegalMove() const;
  bool WhiteKingAttackedAfter(Square from, Square to) const;
  bool BlackKingAttackedAfter(Square from, Square to) const;
  bool ValidPawnMove(Square from, Square to) const;
  bool ValidKnightMove(Square from, Square to) const;
  bool ValidBishopMove(Square from, Square to) const;
  bool ValidRookMove(Square from, Square to) const;
  bool ValidQueenMove(Square from, Square to) const;
  bool ValidKingMove(Square from, Square to) const;

  // ---- Making moves ------------------------------------------------------------------------
  bool MakeMove(Square from, Square to);
  bool PlayerMove(Square from, Square to);
  /// The same with `promotion` as the promotion piece of this move only: an OnPromotion
  /// handler finds it in NewPiece and may still change it; afterwards PromotionPiece() is
  /// what it was before.
  bool MakeMove(Square from, Square to, char promotion);
  bool PlayerMove(Square from, Square to, char promotion);
  void PromotePawn(Square square);
  bool GameOver() const { return FGameOver; }
  char PromotionPiece() const { return FPromotionPiece; }

  // ---- History -----------------------------------------------------------------------------
  bool IsThreefoldRepetition() const;
  /// Whether the position at the history end stands there for the third time.
  bool HistoryEndRepeated() const;
  /// Whether fifty moves by each side have been played up to the current point without a
  /// capture or a pawn move (a loaded game's start counts with its half-move clock): the game
  /// is drawn there, as at a third repetition, unless the last move mated.
  bool IsFiftyMoveDraw() const;
  /// The same at the history end.
  bool HistoryEndFiftyMoves() const;
  bool GotoMove(int moveNumber, bool whiteToMove);
  bool MoveBack();
  bool MoveForward();
  void RedrawChangedSquares(std::string_view previous);
  /// Adds one line per half-move of the recorded game; the list is not cleared first. Moves
  /// are numbered from firstMoveNumber (a game set up at move 80 lists "80. ...").
  void GetMoveList(std::vector<std::string>& list, int firstMoveNumber = 1) const;
  int HistoryEndMove() const { return FHistoryEndMove; }
  bool HistoryEndWhite() const { return FHistoryEndWhite; }
  /// The history entry of a point, or nullptr when this game has not written it.
  const MoveInfo* HistoryEntry(int moveNumber, bool whiteToMove) const;
  /// Replaces the game by one played elsewhere (a game file): the start position and the moves
  /// made from it. The game then begins at move 1 with the start's side to move, every point
  /// up to the end is recorded, and the board shows the end. The moves are replayed by the rules
  /// of moving alone: a game that went on after a repetition or a draw is taken whole, as its
  /// players may have played on. Fires no event and repaints once; thinking is left stopped.
  /// False, with nothing changed, when a move is not legal where it stands. The start's
  /// half-move clock (a FEN's fifth field) counts towards the fifty-move rule.
  bool LoadGame(const rules::Position& start, const std::vector<rules::Move>& moves,
                int startHalfMoveClock = 0);

  // ---- Thinking-thread side (any thread) ----------------------------------------------------
  PositionSnapshot Snapshot() const;
  /// Changes whenever the position, side to move, castling rights or en passant square change.
  std::uint64_t PositionStamp() const;

  // ---- Events ------------------------------------------------------------------------------
  TMoveEvent OnLegalMove;
  TMoveEvent OnCheck;
  TMoveEvent OnMate;
  TMoveEvent OnStaleMate;
  TMoveEvent OnCastle;
  TNotifyEvent OnPaint;
  TNotifyEvent OnDraw;
  TNotifyEvent OnNoMatingMaterial;
  TNotifyEvent OnThreefoldPosition;
  TCaptureEvent OnCapture;
  TOneSquareEvent OnIllegalMove;
  TPromotionEvent OnPromotion;

 protected:
  // Hooks for the board control; here they do nothing.
  virtual void StopThinking() {}
  virtual void StartThinking() {}
  /// Repaint of the whole control (fires OnPaint there).
  virtual void Paint() {}
  virtual void DrawSquare(Square /*square*/) {}
  virtual void DrawPiece(Square /*square*/, char /*piece*/) {}
  virtual void DrawBoardLines() {}
  /// Called by MakeMove after the source square was cleared and before the board array
  /// changes: the control slides the piece unless the move was just dropped by the user.
  virtual void SlideMovingPiece(Square /*from*/, Square /*to*/) {}
  /// Called once a move (before MakeMove fires OnPaint), a step through the history, a change
  /// of the side to move, a new game or a loaded one is on the board: the control brings up to
  /// date what it shows beside the pieces.
  virtual void PositionShown() {}

  TObject* Sender() const { return FSender; }

 private:
  /// Runs a change of the board array, side to move, castling rights or en passant square under
  /// the position lock and moves the stamp on, so the thinking thread never copies half a change.
  /// The change must not fire events or call hooks.
  template <class Change>
  void WritePosition(Change&& change) {
    std::lock_guard<std::mutex> lock(lock_);
    change();
    stamp_.fetch_add(1, std::memory_order_release);
  }

  /// Runs a move with `promotion` as the promotion piece of that move only.
  template <class Move>
  bool WithPromotionPiece(char promotion, Move&& move) {
    const char usual = FPromotionPiece;
    FPromotionPiece = promotion;
    const bool made = move();
    FPromotionPiece = usual;
    return made;
  }

  /// The current position as the rules of moving read it.
  rules::Position RulesPosition() const;

  // MakeMove's stages.
  void MovePieceLetters(Square from, Square to);
  void TakeEnPassantVictim(Square from, Square to, Square victim);
  void MoveCastlingRook(Square from, Square to);
  void UpdateEnPassantAndCastling(Square from, Square to);

  // History table: the entry of point (m, w) has index 2 * (m - 1) + (w ? 0 : 1).
  static std::size_t HistoryIndex(int moveNumber, bool whiteToMove);
  /// Writes the entry of the current point and drops every later entry.
  void RecordCurrentPoint(Square from, Square to);
  bool SameRepetitionPosition(const MoveInfo& a, const MoveInfo& b, bool whiteToMove) const;
  bool RepeatedAt(int moveNumber, bool whiteToMove) const;
  bool FiftyMovesAt(int moveNumber, bool whiteToMove) const;

  TObject* FSender;
  bool FGameOver = false;
  std::vector<MoveInfo> history_;     // grows with the game; no fixed capacity
  std::uint64_t historyVersion_ = 0;  // changes with every write of the history
  std::uint64_t FGameSerial = 0;
  char FPromotionPiece = 'q';
  int FCurrentMove = 1;
  Square FEnPassant = Square::None;
  rules::BoardArray board_{};
  CastleSet FCastlingAllowed = CastleSet::All();
  bool FWhiteToMove = true;
  int FHistoryEndMove = 1;
  bool FHistoryEndWhite = true;
  int startHalfMoveClock_ = 0;  // of a loaded game's start; 0 for a new game

  // The repetition answer of a point, kept until the history or the current point change:
  // HasLegalMove asks it once per candidate move.
  struct RepetitionAnswer {
    std::uint64_t HistoryVersion = ~std::uint64_t{0};
    int MoveNumber = 0;
    bool WhiteToMove = true;
    bool Repeated = false;
  };
  mutable RepetitionAnswer repetition_;

  mutable std::mutex lock_;  // guards writes of the position against Snapshot()
  std::atomic<std::uint64_t> stamp_{0};
};
