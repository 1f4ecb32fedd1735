/*
 * Runs what surrounds the moves of a game: its clocks, its endings by time, resignation or
 * agreement, and the hint. clockHistory_ holds the clock state at each point of the board, indexed
 * by point, and clock_ is the live one. Start or Follow must have taken up the current game before
 * AfterMove times its moves. Changes of pause, ending or history go through Run, which decides
 * whether a clock ticks and emits Changed. The hint is searched by an analyst, then explained by a
 * worker.
 */
#include "GameSession.h"

#include <algorithm>
#include <cstdlib>

#include "Analyst.h"
#include "Engine.h"
#include "GameClockText.h"
#include "MatingChances.h"
#include "Pgn.h"
#include "RecordedGame.h"
#include "SearchWorker.h"
#include "ThinkingReport.h"
#include "Types.h"

using namespace std::chrono_literals;
using chessclock::Milliseconds;

namespace {

/// How long a hint is looked for, in milliseconds.
constexpr int kHintTime = 1000;
/// How long the threat of a quiet hint is looked for: why the move is good is said with it.
constexpr auto kHintReasonTime = 300ms;

}  // namespace

// Without a score, before the computer has reported an iteration, a draw is refused. A losing
// score accepts at any move number; a level one only after the quiet moves.
bool TGameSession::DrawPolicy::Accepts(std::optional<int> score, int moveNumber) const {
  return score.has_value() &&
         (*score < Losing || (moveNumber > QuietMoves && std::abs(*score) <= EqualMargin));
}

TGameSession::TGameSession(Links links, QObject* parent)
    : QObject(parent), links_(std::move(links)), clock_(links_.Now) {}

TGameSession::~TGameSession() = default;

int TGameSession::ShownPoint() const { return Point(links_.Game.CurrentMove(), links_.Game.WhiteToMove()); }

void TGameSession::HearComputer(const ThinkingReport& report) {
  // Progress reports carry no score, and further lines are not the best one.
  if (report.Type != ThinkingReport::Kind::Iteration || report.Line != 1) return;
  // A mate in 3 arrives as Score 3 and would pass for three centipawns, so mates become plus or
  // minus kMateScore. A mate score of 0 counts as being mated.
  computerScore_ = report.Mate ? (report.Score > 0 ? engine::kMateScore : -engine::kMateScore) : report.Score;
}

// ---- The clocks ----------------------------------------------------------------------------------

bool TGameSession::SetTimeControl(const chessclock::TimeControl& control) {
  timeControl_ = control;
  // Start leaves clockStart_ + 1 entries and each timed move adds one, so no more than that means
  // no move has been timed yet.
  const bool unplayed = clockHistory_.size() <= clockStart_ + 1 && GoesOn();
  return links_.Game.GameSerial() != serial_ || unplayed;
}

void TGameSession::Start() {
  serial_ = links_.Game.GameSerial();
  gameControl_ = timeControl_;
  clock_.Reset(gameControl_);
  // Begun at point 4, the history gets five equal entries, so that an index is still a point.
  clockStart_ = static_cast<std::size_t>(std::max(0, ShownPoint()));
  clockHistory_.assign(clockStart_ + 1, clock_.State());
  fileClocks_.clear();
  // Run therefore leaves the clocks paused until the first move, or until the computer is asked
  // for one.
  clocksStarted_ = false;
  ending_ = {};
  computerScore_.reset();
  paused_ = false;
  Run();
}

bool TGameSession::Follow() {
  if (links_.Game.GameSerial() == serial_) return false;
  Start();
  return true;
}

// Does nothing for a game not yet taken up by Start, whose clock history would belong to another
// game.
void TGameSession::AfterMove() {
  if (gameControl_.None() || links_.Game.GameSerial() != serial_) return;
  const auto points = static_cast<std::size_t>(std::max(0, ShownPoint()));
  // The move is already on the board, so the mover is the side not to move now.
  const bool mover = !links_.Game.WhiteToMove();
  if (clock_.Running() == mover && clock_.Flagged(mover)) {
    FlagFall(mover);  // the time ran out before the move was made
    return;
  }
  // Out of step when the move was played from an earlier point, or when the mover's clock stood
  // still, as before the first move. Going back from point 6 to 3 and moving gives points = 4: the
  // history is cut to entries 0 to 3, and the clock resumes from entry 3.
  if (clockHistory_.size() != points || clock_.Running() != mover) {
    clockHistory_.resize(std::max<std::size_t>(1, points), clockHistory_.back());
    clock_.Restore(clockHistory_.back());
    clock_.Run(mover);
  }
  clock_.Switch();
  clockHistory_.push_back(clock_.State());
  clocksStarted_ = true;
  Run();
}

void TGameSession::Update() { Run(); }

void TGameSession::Tick() {
  const std::optional<bool> running = clock_.Running();
  if (running && clock_.Flagged(*running))
    FlagFall(*running);
  else
    emit Changed();
}

// A computer that is to move first starts the clocks here, as no earlier move has done so. Follow
// comes first, so that a new game is not read with the old one's clocks.
std::optional<ClockReading> TGameSession::ReadForComputer() {
  Follow();
  if (gameControl_.None()) return std::nullopt;
  if (!clocksStarted_) {
    clocksStarted_ = true;
    Run();
  }
  const bool white = links_.Game.WhiteToMove();
  return ClockReading{clock_.Left(true).count(), clock_.Left(false).count(), clock_.Increment(true).count(),
                      clock_.Increment(false).count(), clock_.MovesToGo(white)};
}

// The last point shows the live clock; earlier ones show their stored reading with no side
// running. Readings from a file then take precedence: at point 3, entries 0 to 2 are read, and
// white ends with entry 2 and black with entry 1, where present.
TGameSession::Reading TGameSession::Shown() const {
  const auto shown = static_cast<std::size_t>(std::max(0, ShownPoint()));
  const bool atEnd = shown + 1 >= clockHistory_.size();
  Reading reading{atEnd ? clock_.Left(true) : clockHistory_[shown].White.Left,
                  atEnd ? clock_.Left(false) : clockHistory_[shown].Black.Left,
                  atEnd ? clock_.Running() : std::nullopt};
  // A game file's clocks: each side's last reading up to the point shown.
  for (std::size_t i = 0; i < std::min(shown, fileClocks_.size()); ++i)
    if (fileClocks_[i]) (i % 2 == 0 ? reading.White : reading.Black) = *fileClocks_[i];
  return reading;
}

std::optional<Milliseconds> TGameSession::NextChange() const {
  const std::optional<bool> running = clock_.Running();
  if (!running) return std::nullopt;
  const Milliseconds left = clock_.Left(*running);
  const Milliseconds unit = left < 10s ? 100ms : 1000ms;
  // Lands just past the next change of the display: 12345 ms left gives 346, leaving 11999; 9870
  // ms gives 71, leaving 9799.
  return left % unit + 1ms;
}

void TGameSession::Run() {
  // The side comes from the end of the history, not the point shown, so looking back through the
  // game does not change whose clock runs.
  if (!gameControl_.None() && GoesOn() && clocksStarted_ && !paused_)
    clock_.Run(links_.Game.HistoryEndWhite());
  else
    clock_.Pause();
  emit Changed();
}

// ---- The game file -------------------------------------------------------------------------------

std::vector<std::optional<Milliseconds>> TGameSession::MoveClocks() const {
  std::vector<std::optional<Milliseconds>> clocks;
  if (gameControl_.None() && fileClocks_.empty()) return clocks;
  // Half-move i is made from point i - 1: white's when i is odd; a game begun by black has no
  // half-move 1. Those played before the clocks started keep what a game file said of them.
  const std::size_t first = links_.Game.HistoryEntry(1, true) == nullptr ? 2 : 1;
  // With clockStart_ 4 and seven entries, half-moves 1 to 4 take the file's clocks, and 5 and 6
  // the readings kept here.
  for (std::size_t i = first; i < clockHistory_.size(); ++i) {
    if (i > clockStart_)
      clocks.push_back((i % 2 == 1 ? clockHistory_[i].White : clockHistory_[i].Black).Left);
    else
      clocks.push_back(i - 1 < fileClocks_.size() ? fileClocks_[i - 1] : std::nullopt);
  }
  return clocks;
}

void TGameSession::SetFileClocks(const std::vector<std::optional<Milliseconds>>& clocks) {
  // To be called after Start, which clears these.
  fileClocks_ = clocks;
  // In the points of the board: a game begun by black has no white half-move 0.
  if (links_.Game.HistoryEntry(1, true) == nullptr) fileClocks_.insert(fileClocks_.begin(), std::nullopt);
  emit Changed();
}

void TGameSession::AddClockTags(pgn::Game& game) const {
  if (!gameControl_.None()) pgn::SetTag(game.Tags, "TimeControl", chessclock::TimeControlText(gameControl_));
  const std::vector<std::optional<Milliseconds>> clocks = MoveClocks();
  // Relies on MoveClocks giving one entry per half-move, in the order of the game's moves.
  for (std::size_t i = 0; i < clocks.size() && i < game.Moves.size(); ++i)
    if (clocks[i]) pgn::NotesFor(game, i).ClockMs = clocks[i]->count();
  // Without an ending recorded here, the result already in the game stays.
  if (!ending_.Over()) return;
  game.Result = ending_.Result;
  pgn::SetTag(game.Tags, "Termination",
              ending_.How == gameend::Termination::TimeForfeit ? "time forfeit" : "normal");
}

// ---- Pause and the endings -----------------------------------------------------------------------

void TGameSession::SetPaused(bool paused) {
  paused_ = paused;
  Run();
}

gameend::GameEnd TGameSession::Ending() const {
  return ending_.Over() ? ending_ : gameend::AtHistoryEnd(links_.Game);
}

void TGameSession::End(gameend::Termination how, const char* result) {
  // Stored before Run, so that listeners to Changed and Ended already find it in Ending().
  ending_ = {how, result};
  Run();
  emit Ended();
}

void TGameSession::FlagFall(bool white) {
  const pgn::Game game = pgn::RecordedGame(links_.Game);
  // Judged at the end of the game, even if an earlier point is on the board.
  const rules::Setup end = pgn::SetupAfter(game, game.Moves.size());
  // The side out of time loses, unless nothing could ever mate it.
  if (!rules::CanStillMate(end.Position.Board, !white))
    End(gameend::Termination::TimeForfeit, "1/2-1/2");
  else
    End(gameend::Termination::TimeForfeit, white ? "0-1" : "1-0");
}

std::optional<bool> TGameSession::Resigner() const {
  if (!GoesOn()) return std::nullopt;
  // Against a computer the human side resigns, whoever is to move; between two humans it is the
  // side to move; between two computers nobody.
  bool white = links_.Game.HistoryEndWhite();
  if (ComputerPlays(white)) white = !white;
  if (ComputerPlays(white)) return std::nullopt;
  return white;
}

void TGameSession::Resign(bool white) {
  if (GoesOn()) End(gameend::Termination::Resignation, white ? "0-1" : "1-0");
}

TGameSession::DrawAnswer TGameSession::OfferDraw() {
  if (!GoesOn()) return DrawAnswer::NotNow;
  const bool computerWhite = ComputerPlays(true);
  const bool computerBlack = ComputerPlays(false);
  if (computerWhite && computerBlack) return DrawAnswer::NotNow;
  if (!computerWhite && !computerBlack) return DrawAnswer::AskOpponent;
  // Judged by the score of the computer's latest iteration, which is kept after its move.
  if (!links_.Draws.Accepts(computerScore_, links_.Game.HistoryEndMove())) return DrawAnswer::Declined;
  AgreeDraw();
  return DrawAnswer::Accepted;
}

void TGameSession::AgreeDraw() {
  if (GoesOn()) End(gameend::Termination::DrawAgreed, "1/2-1/2");
}

bool TGameSession::CanTakeBack() const {
  // An agreed draw may still be taken back.
  return ending_.How != gameend::Termination::TimeForfeit && ending_.How != gameend::Termination::Resignation;
}

std::size_t TGameSession::TakeBackCount() const {
  const bool computerWhite = ComputerPlays(true);
  const bool computerBlack = ComputerPlays(false);
  // Against one computer, on the player's turn, its reply and the player's own move both go; while
  // the computer is to move, just the player's.
  return computerWhite != computerBlack && !ComputersTurn() ? 2 : 1;
}

void TGameSession::TookBack(std::size_t count) {
  // Adopted here, or Follow would see another game and start the clocks afresh.
  serial_ = links_.Game.GameSerial();
  // Seven entries less two leaves five. The inner limit keeps the unsigned subtraction from
  // wrapping, the outer one leaves an entry for back().
  clockHistory_.resize(
      std::max<std::size_t>(1, clockHistory_.size() - std::min(count, clockHistory_.size())));
  clock_.Restore(clockHistory_.back());
  // Back at the starting entry, the clocks wait for a first move again.
  clocksStarted_ = clockHistory_.size() > clockStart_ + 1;
  ending_ = {};
  Run();
}

// ---- The hint ------------------------------------------------------------------------------------

void TGameSession::LookForHint(const rules::Setup& point) {
  hint_.reset();
  hintPoint_ = point;
  // Remembers the board's state, so that an answer arriving after it has changed is dropped.
  hintStamp_ = links_.Game.PositionStamp();
  if (!hintWorker_) hintWorker_ = std::make_unique<TSearchWorker>();
  hintWorker_->Cancel();  // the reason of a hint asked before
  if (!hintAnalyst_)
    hintAnalyst_ = std::make_unique<TAnalyst>(TAnalyst::Listeners{
        [this](const ThinkingReport& report) {
          // Each deeper iteration replaces the hint, so the last one stands when the search ends.
          if (report.Type == ThinkingReport::Kind::Iteration && report.Line == 1 && !report.Pv.empty())
            hint_ =
                reasons::Searched{report.Mate ? 0 : report.Score, report.Mate ? report.Score : 0, report.Pv};
        },
        {},
        [this] {
          if (hint_ && hintStamp_ == links_.Game.PositionStamp()) ExplainHint();
        }});
  hintAnalyst_->Analyse({point, {}, {}, 1, kHintTime, 0});
}

void TGameSession::ExplainHint() {
  // The point and hint are captured by copy, as a new request may overwrite the members while the
  // worker still searches.
  hintWorker_->Run([this, point = hintPoint_, hint = *hint_](
                       engine::TEngine& engine, const std::atomic<bool>& stop) -> TSearchWorker::Done {
    engine::SearchDeadline deadline;
    deadline.Set(engine::SearchDeadline::Clock::now(), kHintReasonTime, kHintReasonTime);
    std::optional<reasons::Reason> reason =
        reasons::HintReason(engine, point, hint, engine::UntilDeadline(deadline), stop);
    // The line has a first move, as hint_ is set only from a report with a non-empty one.
    return [this, move = hint.Line.front(), reason = std::move(reason)] {
      // Checked again, since the board may have changed while the reason was sought.
      if (hintStamp_ == links_.Game.PositionStamp()) emit HintFound(move, reason);
    };
  });
}
