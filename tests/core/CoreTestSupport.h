#pragma once
// Shared helpers of the core tests: squares by name, setting a game up from a FEN record,
// a game that records its hooks and events, and an independent legal-move generator.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChessGame.h"

/// The square named like "e2"; None for anything else.
Square Sq(std::string_view name);
/// "e2" for a square.
std::string Name(Square s);

/// The 64-character position text of the piece-placement field of a FEN record.
std::string PlacementToText(std::string_view placement);

/// Sets a new game up from the first four fields of a FEN record (placement, side, castling,
/// en passant), through the game's public properties as a host would.
void SetUpFen(TChessGame& game, std::string_view fen);

/// Plays moves written as "e2e4 e7e5 ..."; false at the first refused move.
bool Play(TChessGame& game, std::string_view moves);

/// A game whose hooks and events write one line each into Log, with the squares by name:
/// "LegalMove e2 e4", "Capture e5 d6 p", "Promotion e7 e8", "Castle e1 g1", "Check e1 g1",
/// "Mate ...", "StaleMate ...", "NoMatingMaterial", "Threefold", "Draw", "Paint",
/// and for the hooks "DrawSquare e4", "DrawPiece e4 P", "Lines", "Slide e2 e4", "Stop", "Start",
/// "FullPaint".
class RecordingGame : public TChessGame {
 public:
  RecordingGame();
  /// Assigns every event (OnMate and OnDraw too) to a handler that logs it.
  void AssignAllEvents();
  /// The log lines that are events, not hooks.
  std::vector<std::string> Events() const;
  std::vector<std::string> Log;
  /// What an OnPromotion handler leaves in NewPiece (0: leave it unchanged).
  char PromoteTo = 0;

 protected:
  void StopThinking() override { Log.push_back("Stop"); }
  void StartThinking() override { Log.push_back("Start"); }
  void Paint() override { Log.push_back("FullPaint"); }
  void DrawSquare(Square s) override { Log.push_back("DrawSquare " + Name(s)); }
  void DrawPiece(Square s, char piece) override { Log.push_back("DrawPiece " + Name(s) + " " + piece); }
  void DrawBoardLines() override { Log.push_back("Lines"); }
  void SlideMovingPiece(Square from, Square to) override {
    Log.push_back("Slide " + Name(from) + " " + Name(to));
  }
};

/// Legal moves found by a generator written independently of the game's rules (0x88 board),
/// as pairs of square numbers 1..64, sorted. A promotion counts once.
std::vector<std::pair<int, int>> ReferenceLegalMoves(const std::string& position, bool whiteToMove,
                                                     CastleSet castling, Square enPassant);

/// Plays up to `halfMoves` random legal moves from the game's current point, never choosing a
/// move after which the side to move has no legal move (mate, stalemate, third occurrence, fifty
/// moves without a capture or a pawn move).
/// Returns the moves played, as pairs of squares.
std::vector<std::pair<Square, Square>> PlayRandomGame(TChessGame& game, int halfMoves, unsigned seed);
