#pragma once
// TChessBrd: the chess board control. It holds the game (TChessGame), draws it into the
// control's image, takes the mouse input, animates moves and owns the thinking thread.
//
// Every published property is read with Name() and written with SetName(); a write that
// changes what is shown repaints the whole control at once. Bitmaps, pen and font given to
// a setter are copied: the caller keeps what it passed.
//
// Files: ChessBrd.cpp (construction, property writes), ChessBrdGeometry.cpp (square <->
// pixel, size, mouse resizing), ChessBrdPieceSets.cpp, ChessBrdScaledPieces.cpp (pieces
// drawn for the square's size), ChessBrdPaint.cpp,
// ChessBrdThinking.cpp, ChessBrdInput.cpp, ChessBrdAnimation.cpp; the playing aids in
// ChessBrdSelection.cpp (click moves), ChessBrdHighlights.cpp (square marks),
// ChessBrdPromotion.cpp (promotion chooser), ChessBrdKeyboard.cpp (keyboard play); what an
// analysis shows in ChessBrdAnalysis.cpp (arrows, a hint, a line's position).

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "BoardMarks.h"
#include "ChessGame.h"
#include "DrawnPieces.h"
#include "ExternalEngine.h"
#include "GraphicControl.h"
#include "Graphics.h"
#include "ImageList.h"
#include "Player.h"
#include "PromotionChooser.h"
#include "ThinkingListeners.h"
#include "ThreadPriority.h"

class TChessThread;
class TGameSession;
class TOpeningVariety;
class QTimer;

/// The built-in piece sets, in the order of their resources ("SET16" ... "SETVELMOR40").
enum class StandardSet : std::uint8_t { Size16, Size32, Size40, Size64, Size80, SizeCm36, SizeVelmor40 };

/// The borders that show coordinates: rank digits West and East, file letters North and South.
enum class DisplayCoords : std::uint8_t { West, North, East, South };

/// Bit 0 West, 1 North, 2 East, 3 South.
using CoordSet = FlagSet<DisplayCoords, 4>;

class TChessBrd : public TGraphicControl, public TChessGame {
 public:
  /// designing: the control as a tool or test sees it: no thinking thread, no OnPaint,
  /// no thinking ever started; everything else as at run time.
  explicit TChessBrd(QWidget* parent = nullptr, bool designing = false);
  ~TChessBrd() override;

  bool Designing() const { return FDesigning; }

  // ---- Published properties (the position and game ones come from TChessGame) ----------
  bool AnimateMoves() const { return FAnimateMoves; }
  void SetAnimateMoves(bool value) { FAnimateMoves = value; }
  int AnimationDelay() const { return FAnimationDelay; }
  void SetAnimationDelay(int value) { FAnimationDelay = value; }
  bool BoardLines() const { return FBoardLines; }
  void SetBoardLines(bool value);
  const TBitmap& BorderBitmap() const { return FBorderBitmap; }
  void SetBorderBitmap(const TBitmap* value);
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value);
  bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
  void SetComputerPlaysBlack(bool value);
  bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
  void SetComputerPlaysWhite(bool value);
  /// Whether the thread is searching; false without a thread.
  bool Thinking() const;
  /// Whether the thread waits to be started: it makes no move until then. True without one.
  bool ThreadParked() const;
  const TFont& CoordFont() const { return FCoordFont; }
  void SetCoordFont(const TFont& value);
  const TBitmap& CustomPieceSet() const { return FCustomPieceSet; }
  /// Taken when value is null (back to the built-in set) or a piece-set bitmap; any other
  /// bitmap is ignored and nothing changes.
  void SetCustomPieceSet(const TBitmap* value);
  CoordSet DisplayCoords() const { return FDisplayCoords; }
  void SetDisplayCoords(CoordSet value);
  const TPen& LineStyle() const { return FLineStyle; }
  void SetLineStyle(const TPen& value);
  bool Resizable() const { return FResizable; }
  void SetResizable(bool value) { FResizable = value; }
  int ResizeMinSize() const { return FResizeMinSize; }
  void SetResizeMinSize(int value);
  int ResizeMaxSize() const { return FResizeMaxSize; }
  void SetResizeMaxSize(int value);
  int SearchDepth() const { return FSearchDepth; }
  /// Clamped to 1..8.
  void SetSearchDepth(int value);
  /// Thinking time per move in milliseconds: the search deepens while it lasts and the move
  /// of the deepest finished iteration is played. 0 (the default) searches to SearchDepth.
  int MoveTime() const { return FMoveTime; }
  /// Clamped to 0..kMaxMoveTime; like SearchDepth, taken from the next search on.
  void SetMoveTime(int value);
  static constexpr int kMaxMoveTime = 3600000;
  /// With a time per move, the built-in engine plays like a player of this rating (600 to
  /// 2000); 0, the default, plays at full strength. Taken from the next search on.
  int Rating() const { return FRating; }
  void SetRating(int value) { FRating = value; }
  /// The computer's engine: the built-in one (an empty Program, the default; it plays at
  /// SearchDepth or MoveTime) or a UCI program with its own strength and time per move.
  /// A program that fails is dropped: it reads back as the built-in engine, which answers in
  /// its place, and OnEngineFault reports it.
  ExternalEngine ChosenEngine() const { return engineChoice_.Get(); }
  /// Taken from the next search on; the program no longer chosen ends at once.
  void SetChosenEngine(const ExternalEngine& value);
  /// Who watches the computer think subscribes here: every finished iteration and the progress
  /// of its search, from whichever engine plays (ThinkingListeners.h).
  TThinkingListeners& ThinkingListeners() { return thinkingListeners_; }
  /// The built-in engine's choice among the named opening lines (OpeningVariety.h).
  TOpeningVariety& OpeningVariety() { return *openingVariety_; }
  int SizeOfBorder() const { return FSizeOfBorder; }
  void SetSizeOfBorder(int value);
  int SizeOfSquare() const { return FSizeOfSquare; }
  /// Sets Width only; the next Paint derives the square size from the control's size.
  void SetSizeOfSquare(int value);
  TColor SquareColorDark() const { return FSquareColorDark; }
  void SetSquareColorDark(TColor value);
  TColor SquareColorLight() const { return FSquareColorLight; }
  void SetSquareColorLight(TColor value);
  const TBitmap& SquareDark() const { return FSquareDark; }
  void SetSquareDark(const TBitmap* value);
  const TBitmap& SquareLight() const { return FSquareLight; }
  void SetSquareLight(const TBitmap* value);
  StandardSet StandardSize() const { return FStandardSize; }
  void SetStandardSize(StandardSet value);
  /// The square size the built-in piece sets are made for; 0 (the default) shows their
  /// bitmaps on squares of any size. On a square of another size the pieces of a set drawn
  /// from shapes are drawn afresh, keeping their share of the square and sharp at every size;
  /// the hand-set 16-pixel set and custom sets keep their bitmaps.
  int NativeSquare() const { return FNativeSquare; }
  void SetNativeSquare(int value);
  bool WhiteOnTop() const { return FWhiteOnTop; }
  void SetWhiteOnTop(bool value);
  TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
  void SetThinkingPriority(TThreadPriority value);

  // ---- Playing aids (all off on a new control) ----------------------------------------------
  /// A click on a piece of a human's side to move selects it; a click on another square
  /// then plays it there as a drop would. The keyboard selects and plays this way always.
  bool ClickToMove() const { return FClickToMove; }
  void SetClickToMove(bool value);
  /// Tints the two squares of the move that led to the position shown.
  bool HighlightLastMove() const { return FHighlightLastMove; }
  void SetHighlightLastMove(bool value);
  /// Tints the square of the side to move's king while it stands in check.
  bool HighlightCheck() const { return FHighlightCheck; }
  void SetHighlightCheck(bool value);
  /// Marks every square the selected or carried piece may move to (and tints where a
  /// carried piece came from).
  bool ShowLegalTargets() const { return FShowLegalTargets; }
  void SetShowLegalTargets(bool value);
  /// A human's promotion asks for the piece (PromotionChooser.h); off, it makes the
  /// promotion piece at once (a queen unless an OnPromotion handler says otherwise).
  bool ChoosePromotion() const { return FChoosePromotion; }
  void SetChoosePromotion(bool value) { FChoosePromotion = value; }
  /// The selected square; None without a selection. Any change of the position ends it.
  Square Selection() const;
  /// The square of the keyboard cursor, shown while the board has the focus from the
  /// keyboard (Tab, or a key of the board's since the last press of the mouse).
  Square CursorSquare() const { return FCursorSquare; }
  /// Whether the promotion chooser waits for a choice.
  bool PromotionChooserOpen() const;

  /// A held board takes no move: the computer does not think and a human's move is refused
  /// (a paused clock, a game ended on the clock or by resignation). Off on a new board.
  bool Held() const { return FHeld.load(); }
  void SetHeld(bool value);
  /// The game session whose clocks the computer is told when it is asked to move, in a game on
  /// a clock; without one, or in a game without clocks, it plays at the level.
  void SetSession(TGameSession* session) { session_ = session; }
  // ---- What an analysis shows (ChessBrdAnalysis.cpp); all of it goes when the position changes --
  /// An arrow over the position shown: the first move of the best line, or a hint, which also
  /// tints the square of its piece. From or to None takes the arrow away.
  enum class ArrowKind : std::uint8_t { BestMove, Hint };
  void ShowArrow(ArrowKind kind, Square from, Square to);
  Square ArrowFrom(ArrowKind kind) const { return arrows_[static_cast<std::size_t>(kind)].From; }
  Square ArrowTo(ArrowKind kind) const { return arrows_[static_cast<std::size_t>(kind)].To; }
  /// Shows these pieces (by square number, as PieceAt reads them) instead of the game's, without
  /// touching the game, until a move or step, a press on the board, Escape or EndPreview.
  void ShowPreview(const rules::BoardArray& pieces);
  /// Back to the game's pieces; false when none were shown over them.
  bool EndPreview();
  bool Previewing() const { return preview_; }
  /// The piece letter drawn on a square: the line's while one is shown, else the game's.
  char ShownPieceAt(Square s) const { return preview_ ? previewPieces_[SquareNumber(s)] : PieceAt(s); }
  /// The line's position shown over the game has gone.
  std::function<void()> OnPreviewEnded;

  /// A chosen program failed (user-interface thread, while the thread waits for it).
  std::function<void(const EngineFaultReport&)> OnEngineFault;

  // ---- Geometry -----------------------------------------------------------------------------
  /// Top-left pixel of a square inside the control, in the current orientation.
  void SquareOrigin(Square square, int& X, int& Y) const;
  /// The square under a pixel inside the control; None on the border ring and outside.
  Square SquareAtPoint(int X, int Y) const;

  // ---- Piece sets ---------------------------------------------------------------------------
  /// A bitmap laid out as a piece set: not empty and exactly 3 wide for 2 high.
  static bool IsPieceSetBitmap(const TBitmap* bitmap);
  /// Index in PieceImages() of a piece letter ("PNBRQKpnbrqk"), or -1.
  int PieceImageIndex(char letter) const;
  int PieceSize() const { return FPieceSize; }
  const TImageList& PieceImages() const { return FPieceImages; }

  // ---- Drawing ------------------------------------------------------------------------------
  /// The whole control: OnPaint first (not while designing), thinking started on the first
  /// paint, the square size derived from the control's size, then border, squares, pieces.
  void Paint() override;
  /// The background of one square, clipped to it; the piece is left off.
  void DrawSquare(Square square) override;
  /// The image of a piece letter centred on a square, unclipped, over what is there.
  void DrawPiece(Square square, char letter) override;
  /// The seven inner grid lines each way, when BoardLines is on.
  void DrawBoardLines() override;

  // ---- Thinking -----------------------------------------------------------------------------
  /// Lets the thread run its cycles (nothing while designing).
  void StartThinking() override;
  /// Parks the thread, processing messages while waiting; returns at once without a thread.
  /// Called from inside a hand-back, it only asks the thread to park at its cycle end.
  void StopThinking() override;
  /// Run by the thread, on this thread, at the end of every cycle.
  void EndCycle();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void PositionShown() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Click() override;
  void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
  void DragDrop(TObject* Source, int X, int Y) override;
  void DragCanceled() override;
  void SlideMovingPiece(Square from, Square to) override;

 private:
  // Painting
  void DrawBorder();
  void DrawAllSquares();
  void DrawAllPieces();
  /// Covers the whole control with copies of bitmap from its top-left corner; the clip
  /// decides what shows.
  void TileBitmap(const TBitmap& bitmap);
  static bool BitmapUsable(const TBitmap& bitmap);

  // Geometry
  /// Derives SizeOfSquare from the control's size and makes the control square.
  void FitSquareSize();

  // Piece sets
  void LoadStandardSet();
  void BuildPieceImages();
  // Pieces drawn for the square's size (ChessBrdScaledPieces.cpp)
  /// Draws the built-in set afresh when the square's size calls for pieces of another size
  /// than those shown, or back to the set's bitmap on the square it is made for.
  void FitPieceImages();
  /// Makes cells (with their finer pictures, unless those are empty) the pieces shown.
  void ShowPieceCells(int side, const TPieceCells& cells, const TPieceCells& cells2x);

  // Thinking (ChessBrdThinking.cpp)
  void CreateThread();

  // Click moves (ChessBrdSelection.cpp)
  /// Whether a human may select the piece on a square now.
  bool Selectable(Square square) const;
  void SetSelection(Square square);
  /// A click on a square (or Space on the cursor's): selects, reselects, clears or plays.
  /// False when it meant nothing here (no selection and nothing to select).
  bool ClickOnSquare(Square square);
  /// Escape: closes the chooser or ends the selection; false when there was neither.
  bool DropChoice();

  // Square marks (ChessBrdHighlights.cpp)
  using MarkArray = std::array<MarkSet, kSquareCount + 1>;
  void WantedMarks(MarkArray& marks) const;
  /// The squares of the move that led to the position shown; false when there is none.
  bool LastMoveShown(Square& from, Square& to) const;
  /// The square of the side to move's king when it stands in check; otherwise None.
  Square KingInCheck() const;
  /// Redraws the squares whose marks changed; true when it drew any (grid lines not redrawn).
  bool RedrawChangedMarks();
  /// RedrawChangedMarks, then the grid lines when anything was drawn.
  void RefreshMarks();
  /// Draws the marks a square shows, over its background; the clip is the square's.
  void DrawMarks(Square square);
  void DrawAllMarks();
  /// Background, marks, piece (unless carried) and chooser cell of one square.
  void RedrawSquare(Square square);

  // Analysis (ChessBrdAnalysis.cpp)
  struct Arrow {
    Square From = Square::None;
    Square To = Square::None;
  };
  /// The part of the control an arrow covers (empty without it).
  QRect ArrowRect(const Arrow& arrow) const;
  void DrawArrows();
  /// Redraws the squares under the arrows, then the arrows over them: a square redrawn alone
  /// has wiped its part of an arrow.
  void RepairArrows();
  /// Redraws the squares an arrow covers, without it.
  void RedrawUnder(const QRect& area);
  /// The position changed: the arrows and the line's position go.
  void ForgetAnalysis();

  // Promotion (ChessBrdPromotion.cpp)
  /// A human's move: the chooser first when it promotes, else PlayerMove. True when the
  /// move was made or waits in the chooser.
  bool PlayHumanMove(Square from, Square to);
  void OpenChooser(Square from, Square to);
  /// Takes the chooser off the board; the pawn stays where it stood.
  void CloseChooser();
  /// Plays the promotion offered on a square; a square outside the chooser puts the pawn back.
  void ChooseAt(Square square);
  void DrawChooserCell(Square square);

  // Keyboard (ChessBrdKeyboard.cpp)
  /// Moves the cursor by screen columns and rows, staying on the board.
  void MoveCursor(int columns, int rows);
  /// Space or Enter: a click on the cursor's square.
  void PressCursorSquare();
  /// Shows or hides the cursor's frame (the focus stays where it is).
  void ShowCursorFrame(bool shown);
  /// Tells assistive technology what stands under the cursor.
  void DescribeCursor();

  // Animation (ChessBrdAnimation.cpp)
  void AnimateMove(Square from, Square to, int delay);
  void AnimateStraight(int x1, int y1, int x2, int y2, int delay);
  void AnimateHorizontal(int xStart, int xEnd, int y, int delay);
  void AnimateVertical(int yStart, int yEnd, int x, int delay);

  const bool FDesigning;
  TCursor NormalCursor = crDefault;
  TThinkingListeners thinkingListeners_;             // outlives the thread that posts to it
  std::unique_ptr<TOpeningVariety> openingVariety_;  // outlives the thread that reads it
  std::unique_ptr<TChessThread> thread_;
  TGameSession* session_ = nullptr;  // read on the user-interface thread, while the thread waits
  bool FirstPaintDone = false;
  QString resourceName_;  // resource of the built-in set last loaded
  int PieceIndexTable[2][7] = {{-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1}};
  int BoardLeft = 0;
  int BoardTop = 0;
  int FPieceSize = 0;
  int FSizeOfSquare = 0;
  bool Resizing = false;
  bool FResizable = false;
  int FResizeMinSize = 0;
  int FResizeMaxSize = 0;
  StandardSet FStandardSize = StandardSet::Size40;
  int FNativeSquare = 0;
  int drawnPieceSize_ = 0;          // side of the pieces drawn afresh; 0 while the set's bitmap is shown
  bool drawnFine_ = false;          // they were drawn also at twice the resolution
  bool piecesStretched_ = false;    // the set's pictures stand in for them until they are drawn
  bool drawingDue_ = false;         // the size has rested: draw now
  QTimer* pieceDrawing_ = nullptr;  // waits for the size to rest; none while designing
  std::unique_ptr<TDrawnPieces> drawnPieces_;
  TImageList FPieceImages;
  TBitmap FSquareLight;
  TBitmap FSquareDark;
  TBitmap FBorderBitmap;
  TBitmap FCustomPieceSet;
  TBitmap StandardSetBitmap;
  TPen FLineStyle;
  TFont FCoordFont;
  CoordSet FDisplayCoords;
  Square DragFromSquare = Square::None;  // where the current or last drag began
  Square DropSquare = Square::None;      // where the last accepted drop landed; None after a click move
  int FSizeOfBorder = 0;
  int FAnimationDelay = 0;
  bool FWhiteOnTop = false;
  bool FBoardLines = false;
  bool FAnimateMoves = false;
  TColor FSquareColorLight = clBlack;
  TColor FSquareColorDark = clBlack;
  TColor FBorderColor = clBlack;
  // Playing aids
  bool FClickToMove = false;
  bool FHighlightLastMove = false;
  bool FHighlightCheck = false;
  bool FShowLegalTargets = false;
  bool FChoosePromotion = false;
  TMouseButton pressButton_ = TMouseButton::mbLeft;  // of the last press on the board
  Square pressSquare_ = Square::None;                // where it was
  bool pressTaken_ = false;                          // it answered the promotion chooser
  Square liftedSquare_ = Square::None;               // the carried piece's square during a drag
  Square selected_ = Square::None;
  std::uint64_t selectionStamp_ = 0;  // PositionStamp() when selected_ was chosen
  Square FCursorSquare = Square::E2;
  bool cursorShown_ = false;  // the frame is drawn while the board has the focus
  TPromotionChooser chooser_;
  MarkArray shownMarks_{};
  std::array<Arrow, 2> arrows_{};
  bool preview_ = false;
  rules::BoardArray previewPieces_{};
  TMarkPictures markPictures_;
  // Read by the thinking thread.
  std::atomic<bool> FComputerPlaysWhite{false};
  std::atomic<bool> FComputerPlaysBlack{false};
  std::atomic<bool> FHeld{false};
  std::atomic<int> FSearchDepth{1};
  std::atomic<int> FMoveTime{0};
  std::atomic<int> FRating{0};
  std::atomic<TThreadPriority> FThinkingPriority{tpNormal};
  TEngineChoice engineChoice_;
};
