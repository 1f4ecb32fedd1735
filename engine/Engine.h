#pragma once
// TEngine: the computer's chess engine. It keeps its own board, generates pseudo-legal moves,
// scores positions statically and chooses a move by iterative-deepening alpha-beta search.
//
// All working state lives in fixed arrays inside the object; nothing is allocated while
// searching, so one engine can be a member of the thinking thread and be searched from it.
// The object is large (about 70 KiB): give it static or heap storage, not a small stack.
//
// Threading: one engine is used by one thread at a time. The only cross-thread contact during
// ChooseMove is the stop flag, which the search polls. An engine set to search with more than
// one thread (SetThreads) keeps helper threads of its own for the timed search (see
// SearchThreads.h); the depth levels always search on the calling thread alone.
//
// The timed search's table is the engine's own, or one lent to it by whoever made the engine
// (a service whose engines take turns, or may search together, sharing one table's memory).

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "Bitboards.h"
#include "MoveRules.h"
#include "SearchLimits.h"
#include "Square.h"
#include "Types.h"

namespace engine {

class SearchThreads;
class TimedSearch;
class TranspositionTable;

/// The most threads one engine searches with.
inline constexpr int kMaxSearchThreads = 256;

/// What one finished deepening iteration reports.
struct IterationInfo {
  int depth = 0;
  int selectiveDepth = 0;    // the deepest ply reached so far in the search
  int score = 0;             // from the point of view of the side to move at the root
  std::uint64_t nodes = 0;   // nodes since the search began
  std::span<const Move> pv;  // the line found, root move first
  int line = 1;              // which of several best lines (SearchLimits::lines), from 1
};

/// Receives a report after every iteration that finished without a stop request; a search for
/// several lines reports each line of an iteration as soon as it is found, line 1 first (a line
/// that outscores one found before it takes its number, and the lines after it are reported
/// again with theirs). Called on the searching thread; it must not re-enter the engine.
class SearchObserver {
 public:
  virtual void IterationDone(const IterationInfo& info) = 0;
  /// Called about every thousand nodes while an iteration runs (a report of work in progress).
  virtual void Progress(const SearchProgress& /*progress*/) {}

 protected:
  ~SearchObserver() = default;
};

class TEngine {
 public:
  /// An engine with its tables loaded and every working array zeroed: the chosen move is the
  /// empty move a8-a8 until a search writes one.
  TEngine();
  /// The same, searching with a table lent to it (shared with other engines) instead of one
  /// of its own.
  explicit TEngine(std::shared_ptr<TranspositionTable> table);
  ~TEngine();
  TEngine(const TEngine&) = delete;
  TEngine& operator=(const TEngine&) = delete;

  // ---- Search -------------------------------------------------------------------------

  /// Searches the position: it is copied onto the engine's own board first (CopyPosition), and
  /// its half-move clock is not: the fifty-move rule counts from the search's root.
  /// `depth` (clamped to 1..8) is the number of deepening iterations. `stop` is polled at
  /// every node, before each of its moves and before each iteration; once it is set the
  /// search winds down within a few nodes and its result should be discarded.
  void ChooseMove(const rules::Setup& position, int depth, const std::atomic<bool>& stop);
  /// The same search within the given limits (depth clamped to 1..kMaxIterations). A search
  /// that reaches its node or time budget ends like a stopped one, so only the iterations
  /// that finished count: CompletedMove() is the move to play.
  /// Limits as deep as the depth levels' (kMaxSearchDepth at most) get the depth search above,
  /// exactly as the levels play; deeper ones (a clock, a node budget, open-ended analysis) and
  /// those with a rating or several lines get the timed search (TimedSearch), which remembers
  /// positions from one search to the next.
  void ChooseMove(const rules::Setup& position, const SearchLimits& limits, const std::atomic<bool>& stop);

  /// The chosen move PV[0][0]. Kept between searches; unchanged by a search whose root has no
  /// legal move.
  Move ChosenMove() const { return PV[0][0]; }

  /// Root score and chosen move of the last iteration that ran to its end (of its line 1 when
  /// it looked for several); depth 0 and the empty move when no iteration finished.
  int RootScore() const { return completedScore_; }
  Move CompletedMove() const { return completedMove_; }
  int CompletedDepth() const { return completedDepth_; }
  /// Nodes (calls of SearchNode and SearchCaptures) of the last or current search, those of
  /// every thread it searched with. May be read from another thread while the search runs.
  std::uint64_t Nodes() const;

  /// Sizes the timed search's table (megabytes, clamped to kMinHashMegabytes..kMaxHashMegabytes):
  /// it allocates, so never call it during a search (nor during one of an engine the table is
  /// lent to). The table starts empty.
  void SetHashSize(int megabytes);
  /// Searches with `table` from the next search on (lent, shared with other engines).
  void UseTable(std::shared_ptr<TranspositionTable> table);
  const std::shared_ptr<TranspositionTable>& Table() const { return table_; }

  /// Threads the timed search runs on (clamped to 1..kMaxSearchThreads): the caller's and
  /// count - 1 helpers, made (or ended) here, never during a search. Node counts and reports
  /// are the threads' together; the calling thread's search decides the move.
  void SetThreads(int count);
  int Threads() const;

  /// Observer for per-iteration reports (nullptr for none); set it before a search.
  void SetObserver(SearchObserver* observer) { observer_ = observer; }

  // ---- Engine board -------------------------------------------------------------------

  /// Fills the engine board from the position (the search's first step; the one conversion
  /// between the program's position value and the engine's fixed arrays). Castling rights whose king and rook
  /// are not in place and an en passant square that no double step can have produced are dropped, so the
  /// board stays consistent.
  void CopyPosition(const rules::Setup& position);
  /// The engine board as the program's position value.
  rules::Position ExportPosition() const;

  void GenerateMoves();
  void GenerateCaptures();
  /// Makes the move (one the generator made for this position) if it is legal and returns
  /// true; returns false with the board unchanged.
  bool DoMove(Move move);
  /// Takes back the last move made by DoMove: the board is then exactly as before it.
  void UndoMove();
  bool SideInCheck(int colour) const;
  bool SquareAttacked(int index, int colour) const;

  /// Fills `out` (at least kMaxMovesPerPosition entries) with the legal moves of the side to
  /// move, in generation order; returns their number. The board is left as it was.
  int LegalMoves(Move* out);
  /// Makes a legal move permanently: the position after it becomes the new root (no undo).
  bool PlayMove(Move move);
  /// Counts the leaf positions `depth` plies below the current one into `leaves`. Returns
  /// false (count incomplete) when the walk would run past the working arrays or when `stop`
  /// (if given) is raised.
  bool Perft(int depth, std::uint64_t& leaves, const std::atomic<bool>* stop = nullptr);

  /// The current position as a key, equal for equal positions (see PositionKey).
  PositionKey Key() const;

  /// Builds the evaluation's piece-square values from the current board (done per search);
  /// the pawn structures scored with the earlier values are forgotten.
  void BuildPieceSquareValues();
  /// Static score from the point of view of the side to move.
  int Evaluate() const;

  // ---- Read access for tests and tools ------------------------------------------------
  /// The board's invariants on every square: colour and piece arrays agree with each other
  /// and with the piece sets, OtherSide is 1 - Side, the en passant square lies on rank 2, 3,
  /// 6 or 7 (2 and 7 only after a double step from a back rank in a hand-built position).
  bool Consistent() const;
  int ColorAt(int index) const { return Color[index]; }
  int PieceAt(int index) const { return Piece[index]; }
  int SideToMove() const { return Side; }
  int OtherSideToMove() const { return OtherSide; }
  int CastleRights() const { return Castle; }
  int EnPassantIndex() const { return EpSquare; }
  int FiftyCount() const { return Fifty; }
  int CurrentPly() const { return Ply; }
  Bitboard PieceSet(int colour, int piece) const { return pieces_[colour][piece]; }
  /// The entries generated for the current ply, in stack order.
  std::span<const MoveEntry> PlyMoves() const {
    return {MoveStack + FirstMove[Ply], static_cast<std::size_t>(MoveEnd[Ply] - FirstMove[Ply])};
  }
  std::span<const Move> PrincipalLine() const { return {PV[0], static_cast<std::size_t>(PVLength[0])}; }

  /// Upper bound of the entries one generation can append, whatever the pieces: n pieces of
  /// one side reach at most min(27, 64 - n) squares each (at most 999), plus castling and
  /// en passant. Nodes closer than this to the end of the move stack are not expanded.
  static constexpr int kMaxMovesPerPosition = 1024;

 private:
  friend class SearchThreads;
  friend class TimedSearch;

  /// A helper of a parallel search: its table is given by the main engine's threads.
  explicit TEngine(int helper);
  /// Sets the search's position, limits, stop flag and counters, the step before any search.
  void Begin(const rules::Setup& position, const SearchLimits& limits, const std::atomic<bool>& stop);
  /// The timed search, with its helpers if it has any.
  void SearchTimed(const rules::Setup& position);

  void AddMove(int from, int to, int flags);
  void AddPromotions(int from, int to, int flags);
  void AddEnPassant();
  /// The walk behind both generators: all moves, or captures and promoting advances only.
  template <bool kAllMoves>
  void Generate();
  template <bool kAllMoves>
  void AddPawnMoves(int from);
  /// A slider's moves along the given directions (positions in the queen's step order).
  template <bool kAllMoves>
  void AddSlides(int from, std::span<const int> directions);
  bool CastlingPathClear(int to) const;
  /// Whether the move (not castling) would leave the mover's king attacked, read off the
  /// board as it is.
  bool ExposesKing(int from, int to, int flags) const;

  // Every change of a square goes through these two, which keep the colour and piece arrays,
  // the piece sets and the piece-square sums in step.
  void Place(int index, int colour, int piece) {
    Color[index] = colour;
    Piece[index] = piece;
    pieces_[colour][piece] |= Bit(index);
    occupied_[colour] |= Bit(index);
    pieceSquareSum_[colour] += PieceSquare[colour][piece][index];
  }
  void Lift(int index) {
    const int colour = Color[index];
    const int piece = Piece[index];
    pieces_[colour][piece] &= ~Bit(index);
    occupied_[colour] &= ~Bit(index);
    pieceSquareSum_[colour] -= PieceSquare[colour][piece][index];
    Color[index] = Empty;
    Piece[index] = Empty;
  }
  /// Sums the piece-square values of the board afresh (after the board or the values change).
  void RecountPieceSquare();
  /// The same, but on the squares a move touched only (cheap enough to assert after every
  /// DoMove and UndoMove in debug builds); the piece sets are checked as a whole.
  bool ConsistentAfter(Move move) const;
  bool SquareConsistent(int index) const;
  bool StateConsistent() const;

  int SearchNode(int alpha, int beta, int depth);
  int SearchCaptures(int alpha, int beta);
  void MarkPVMove();
  void SelectMove(int start);
  void UpdateLine(Move move);
  bool AtCapacity() const;
  /// Whether the node's position is one the game went through before this search, reached
  /// again by reversible moves only.
  bool RepeatsEarlierPosition() const;
  bool AllowedAtRoot(Move move) const;
  /// Whether the finished iteration of `depth` with `score` ends the deepening by its limits.
  bool EnoughAfter(int depth, int score) const;
  /// The budget checks and the progress report, run every kPollInterval nodes.
  void Poll();
  bool Stopped() const { return outOfBudget_ || stop_->load(std::memory_order_relaxed); }
  void CountNode() {
    const std::uint64_t count = nodes_.load(std::memory_order_relaxed) + 1;
    nodes_.store(count, std::memory_order_relaxed);
    if (Ply > selectiveDepth_) selectiveDepth_ = Ply;
    if (count >= nextPoll_) Poll();
  }

  // Engine board.
  int Color[kBoardSize] = {};
  int Piece[kBoardSize] = {};
  int Side = White;
  int OtherSide = Black;
  int Castle = 0;
  int EpSquare = -1;
  int Fifty = 0;
  int Ply = 0;
  MoveEntry MoveStack[kMoveStackSize] = {};
  int FirstMove[kMaxPly] = {};
  int MoveEnd[kMaxPly] = {};
  UndoEntry UndoStack[kMaxPly] = {};
  int History[kBoardSize][kBoardSize] = {};

  // Search.
  Move PV[kMaxPly][kMaxPly] = {};
  int PVLength[kMaxPly] = {};
  bool FollowPV = false;

  // Evaluation.
  int PieceSquare[2][6][kBoardSize] = {};

  // The pawn structure's share of the evaluation (White's minus Black's), by the two pawn
  // sets: the positions of a search share few pawn structures, and scoring one walks every
  // pawn. An all-zero entry is the pawnless structure's, which scores 0, so a cleared table
  // holds no wrong score.
  struct PawnEntry {
    Bitboard pawns[2] = {};
    int score = 0;
  };
  static constexpr int kPawnTableBits = 12;
  /// The pawn share of the given pawn sets: from the table, or scored and kept there.
  int PawnStructure(Bitboard whitePawns, Bitboard blackPawns, const unsigned (&pawnFiles)[2]) const;
  mutable PawnEntry pawnTable_[1 << kPawnTableBits] = {};

  // The same board as sets of squares, and each colour's sum of PieceSquare over its pieces
  // (the evaluation's first pass, kept up to date move by move).
  Bitboard pieces_[2][6] = {};
  Bitboard occupied_[2] = {};
  int pieceSquareSum_[2] = {};

  const std::atomic<bool>* stop_ = nullptr;
  SearchObserver* observer_ = nullptr;
  // The running search's limits and its state towards them.
  SearchLimits limits_;
  std::uint64_t nextPoll_ = 0;
  bool outOfBudget_ = false;  // a node or time budget ran out: the search winds down
  int iterationDepth_ = 0;
  int selectiveDepth_ = 0;
  Move rootMove_;
  // Only the searching thread writes it (load + store, no locked increment: as cheap as a
  // plain counter); atomic so that a watcher may read it.
  std::atomic<std::uint64_t> nodes_{0};
  int completedScore_ = 0;
  int completedDepth_ = 0;
  Move completedMove_;
  // The search for deeper limits and its table: heap storage, made with the engine.
  std::shared_ptr<TranspositionTable> table_;
  std::unique_ptr<TimedSearch> timed_;
  // The helper threads (none when the engine searches with one thread).
  std::unique_ptr<SearchThreads> threads_;
};

}  // namespace engine
