#pragma once
// The position being set up in the position editor: the pieces, the side to move, the castling
// rights, the en passant square and the move number. It holds only the rights and the en passant
// square the pieces allow, so a piece moved away takes them with it; whether the whole position
// can arise in play is the core's judgement (fen::ImpossibilityOf), made when the player is done.

#include <string>
#include <vector>

#include "Fen.h"

class TEditedPosition {
 public:
  TEditedPosition() = default;
  /// Starts from a position, keeping what its pieces allow.
  explicit TEditedPosition(const rules::Setup& setup);

  const rules::Setup& Setup() const { return setup_; }
  const rules::Position& Position() const { return setup_.Position; }
  /// The 64-character position text the board shows.
  std::string Text() const;
  char PieceAt(Square square) const;

  /// Puts a piece letter ("PNBRQKpnbrqk") on a square, or empties it with a blank.
  void Place(Square square, char letter);
  /// Takes every piece off the board; the side to move and the move number stay.
  void Clear();
  void SetWhiteToMove(bool white);
  void SetMoveNumber(int number);

  /// The castling rights whose king and rook stand at home: the only ones offered.
  CastleSet OfferedCastling() const;
  /// Takes or gives up one right; a right not offered stays off.
  void SetCastling(CanStillCastle right, bool allowed);
  /// The en passant squares a capture could now be made on, after a double step of the side
  /// that just moved.
  std::vector<Square> OfferedEnPassant() const;
  /// None, or one of the offered squares; any other square is ignored.
  void SetEnPassant(Square square);

 private:
  /// Drops the rights and the en passant square the pieces or the side to move no longer allow.
  void KeepOffered();

  rules::Setup setup_;
};
