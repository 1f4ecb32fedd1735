#pragma once
// The game on the board beyond its moves: the clocks and each move's clock, the pause, the
// flag's fall, resigning, a draw offered and whether the computer takes it, taking a move back,
// how the game ended with its result, and the engine's hint for the human to move. It reads the board's game
// and never changes it; the window makes the moves, asks the questions and shows what the session tells it.
//
// The clocks read the time source they are given (the program's steady clock; a test's
// hand-moved one) and never wait: whoever shows them asks when the running one next changes
// its text, and nothing is asked while no clock runs.

#include <QObject>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ChessGame.h"
#include "GameClock.h"
#include "GameEnd.h"
#include "MoveReason.h"
#include "MoveReasons.h"
#include "MoveRules.h"
#include "Player.h"

class TAnalyst;
class TSearchWorker;
struct ThinkingReport;
namespace pgn {
struct Game;
}

class TGameSession : public QObject {
  Q_OBJECT

 public:
  /// When the computer takes a draw it is offered: it stands within EqualMargin of equality
  /// after move QuietMoves, or worse than Losing (centipawns, from its side). It never takes
  /// one before it has evaluated the game.
  struct DrawPolicy {
    int EqualMargin = 25;
    int QuietMoves = 30;
    int Losing = -150;
    bool Accepts(std::optional<int> score, int moveNumber) const;
  };

  /// The computer's answer to a draw offered; a human opponent is asked by the window.
  enum class DrawAnswer : std::uint8_t { NotNow, Accepted, Declined, AskOpponent };

  struct Links {
    const TChessGame& Game;
    chessclock::TimeSource Now;
    /// Whether the computer plays a side (the board's player options).
    std::function<bool(bool white)> ComputerPlays;
    DrawPolicy Draws = {};
  };

  /// The board's game on no clock, none running.
  explicit TGameSession(Links links, QObject* parent = nullptr);
  /// A hint still looked for ends with the session.
  ~TGameSession() override;

  /// Points of a game counted from its first one: half-moves played up to the point where
  /// move moveNumber is to be made by that side (a game begun by black counts white's half of
  /// its first move).
  static int Point(int moveNumber, bool whiteToMove) { return (moveNumber - 1) * 2 + (whiteToMove ? 0 : 1); }
  /// The point the board shows.
  int ShownPoint() const;

  // ---- Who plays ---------------------------------------------------------------------------
  bool ComputerPlays(bool white) const { return links_.ComputerPlays(white); }
  /// Whether the computer is to make the game's next move.
  bool ComputersTurn() const { return ComputerPlays(links_.Game.HistoryEndWhite()); }
  /// The computer's evaluation of the game, from its side, as it reports its searches.
  void HearComputer(const ThinkingReport& report);

  // ---- The clocks --------------------------------------------------------------------------
  /// The time control of the games to come, and of the board's game while no move has been
  /// made on its clocks.
  const chessclock::TimeControl& TimeControl() const { return timeControl_; }
  /// Keeps the control for the games to come; true when the board's game is to be played on
  /// it at once (it is a new game, or none of its moves was made on the clocks): Start() then
  /// puts it on the clocks.
  bool SetTimeControl(const chessclock::TimeControl& control);
  /// The board's game afresh: full time on both clocks, none running until the first move is
  /// made on them or the computer first reads them; no end, no pause.
  void Start();
  /// Starts the clocks of a game begun on the board since they last started; true if it did.
  bool Follow();
  /// Whether the board's game is played on clocks, or a game file gives its moves' clocks.
  bool HasClocks() const { return !gameControl_.None() || !fileClocks_.empty(); }
  /// A move was made at the end of the game: the mover's clock stops and takes its increment,
  /// unless its time ran out first (the flag falls). A move from an earlier point cuts the game
  /// there: the clocks go on as they stood then.
  void AfterMove();
  /// The game's moves changed by the rules (a mate, a draw): the clocks stop where it ended.
  void Update();
  /// The running clock's flag falls when its time is up; otherwise the views are told the time.
  void Tick();
  /// What the computer is told of the clocks when it is asked to move; its first search
  /// starts them, as a human's first move does. None in a game without clocks.
  std::optional<ClockReading> ReadForComputer();
  /// The time left on a side's clock now.
  chessclock::Milliseconds Left(bool white) const { return clock_.Left(white); }

  /// The clocks as they stood at the point shown; running only at the game's end.
  struct Reading {
    chessclock::Milliseconds White{0};
    chessclock::Milliseconds Black{0};
    std::optional<bool> Running;  // which one runs
  };
  Reading Shown() const;
  /// How long until the running clock's text changes (tenths under ten seconds, else
  /// seconds); none while no clock runs.
  std::optional<chessclock::Milliseconds> NextChange() const;

  /// For the game file: the time left to the side that made each half-move of the game, just
  /// after it, from the game's first move; empty in a game without clocks.
  std::vector<std::optional<chessclock::Milliseconds>> MoveClocks() const;
  /// The clocks a game file gives its half-moves, from its first move (none where it gives
  /// none): shown while stepping through the game on the board, until another begins.
  void SetFileClocks(const std::vector<std::optional<chessclock::Milliseconds>>& clocks);
  /// The tags of a game played on a clock or ended off the board, and each move's clock.
  void AddClockTags(pgn::Game& game) const;

  // ---- Pause and the endings ---------------------------------------------------------------
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);
  /// Whether the board takes no move: paused, or ended off the board.
  bool Holds() const { return paused_ || ending_.Over(); }
  /// How the game ended: off the board (time, resignation, a draw agreed) or by the rules at
  /// its end; not over while it goes on. The board's own game-over mark lasts until the next
  /// move, over a new game or one opened: the end is judged afresh from the game itself.
  gameend::GameEnd Ending() const;
  bool GoesOn() const { return !Ending().Over(); }

  /// The human who would resign now: the one to move, or while the computer is to move the
  /// human playing it; none when no human plays or the game is over.
  std::optional<bool> Resigner() const;
  /// The side resigns, while the game goes on.
  void Resign(bool white);
  /// A draw offered by the side to move: the computer opponent answers by the policy on its
  /// last evaluation (an accepted draw ends the game); a human one is to be asked.
  DrawAnswer OfferDraw();
  /// The human opponent accepted; nothing once the game has ended.
  void AgreeDraw();

  /// Whether a move may be taken back: not after the flag's fall or a resignation.
  bool CanTakeBack() const;
  /// How many half-moves a take-back removes: against the computer, the human's last move
  /// with the computer's reply (or its search), so the human is to move again; between humans
  /// or computers, one.
  std::size_t TakeBackCount() const;
  /// The window has taken back `count` half-moves and loaded the shortened game: the clocks go
  /// back to where they stood, and an end off the board goes.
  void TookBack(std::size_t count);

  // ---- The hint ----------------------------------------------------------------------------
  /// Has the built-in engine look for about a second for a move at `point`, the position the
  /// board shows, then briefly for why it is good; HintFound tells both unless the board has
  /// left that position meanwhile.
  void LookForHint(const rules::Setup& point);

 signals:
  /// The clocks, the pause or the end changed: the views read them again.
  void Changed();
  /// The game ended off the board (its end is Ending()).
  void Ended();
  /// The hint looked for, from the position the board still shows, and why it is good when
  /// that was found (the mate it gives, the material it wins, the mate it threatens).
  void HintFound(const rules::Move& move, const std::optional<reasons::Reason>& reason);

 private:
  /// Runs the clock of the side to move while the game goes on, on clocks started and not
  /// paused; stops them otherwise.
  void Run();
  void End(gameend::Termination how, const char* result);
  void FlagFall(bool white);
  /// The hint's search has ended: why its move is good is looked for off this thread.
  void ExplainHint();

  Links links_;
  chessclock::GameClock clock_;
  // The control chosen, the one the board's game is played on, and the clocks after each
  // point of it (index: as ShownPoint).
  chessclock::TimeControl timeControl_;
  chessclock::TimeControl gameControl_;
  std::vector<chessclock::ClockState> clockHistory_;
  std::size_t clockStart_ = 0;  // the point at which the clocks started
  std::vector<std::optional<chessclock::Milliseconds>> fileClocks_;
  std::uint64_t serial_ = 0;    // the board's game serial the clocks belong to
  bool clocksStarted_ = false;  // a move was made on them, or the computer searched
  bool paused_ = false;
  gameend::GameEnd ending_;                    // the end off the board; none by the rules
  std::optional<int> computerScore_;           // the computer's last evaluation, from its side
  std::unique_ptr<TAnalyst> hintAnalyst_;      // made when the first hint is looked for
  std::optional<reasons::Searched> hint_;      // the best line found so far
  rules::Setup hintPoint_;                     // the position it is for
  std::unique_ptr<TSearchWorker> hintWorker_;  // why the hint's move is good
  std::uint64_t hintStamp_ = 0;                // the board's position stamp it is for
};
