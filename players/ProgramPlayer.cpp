/*
 * Answers a question by keeping one UCI program alive from move to move: an owed answer is settled
 * first, a program is started and prepared if none is left, the search runs, and its move is
 * judged. Info lines heard meanwhile go to the sink. The Outcome tells which member counts
 * afterwards: chosen_ after Done, fault_ after Failed.
 */
#include "ProgramPlayer.h"

#include "InfoLine.h"
#include "UciEngine.h"

TProgramPlayer::TProgramPlayer(ExternalEngine choice, ThinkingSink sink)
    : choice_(std::move(choice)), sink_(std::move(sink)) {}

// Defined here, where TUciEngine is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
TProgramPlayer::~TProgramPlayer() = default;

void TProgramPlayer::Hear(const std::string& line, const rules::Position& position) {
  std::optional<ThinkingReport> report = ReadInfoLine(line);
  if (!report) return;
  report->Pv = LegalPrefix(position, report->Pv);
  sink_(std::move(*report));
}

std::string UciClockGo(const ClockReading& clock) {
  std::string go = "go wtime " + std::to_string(clock.WhiteTime) + " btime " +
                   std::to_string(clock.BlackTime) + " winc " + std::to_string(clock.WhiteIncrement) +
                   " binc " + std::to_string(clock.BlackIncrement);
  // Left out when there is no count, which UCI takes as the rest of the game in the time left.
  if (clock.MovesToGo) go += " movestogo " + std::to_string(*clock.MovesToGo);
  return go;
}

TPlayer::Outcome TProgramPlayer::Think(const Question& question, const std::atomic<bool>& stop) {
  using Asked = TUciEngine::Outcome;
  // One that ignored the last stop has been ended, and is started afresh.
  if (program_ && !program_->Settle(stop)) {
    // Stopped while settling: the program is kept, and the next call settles it again.
    if (stop.load(std::memory_order_relaxed)) return Outcome::Stopped;
    program_.reset();
  }
  Asked outcome = Asked::Done;
  if (!program_) {
    program_ = std::make_unique<TUciEngine>(choice_.Program);
    outcome = program_->Start(stop);
    if (outcome == Asked::Done) outcome = program_->Prepare(choice_.Strength, stop);
    if (outcome == Asked::Stopped) program_.reset();  // greeted halfway: start afresh next time
  }
  const rules::Position& position = question.Point.Position.Position;
  const auto hear = [&](const std::string& line) { Hear(line, position); };
  if (outcome == Asked::Done && question.Clock) {
    // The program may use its whole clock; past it the game is lost anyway.
    const ClockReading& clock = *question.Clock;
    // The search adds its answer margin: with 60000 ms left it waits up to 62000 ms.
    const std::int64_t left = position.WhiteToMove ? clock.WhiteTime : clock.BlackTime;
    outcome = program_->Search(question.PositionCommand, UciClockGo(clock), std::chrono::milliseconds(left),
                               stop, hear);
  } else if (outcome == Asked::Done) {
    outcome = program_->Search(question.PositionCommand, question.MoveTime, stop, hear);
  }
  if (outcome == Asked::Stopped) return Outcome::Stopped;
  // program_ is set here: a Stopped start, which resets it, has already returned.
  fault_.Engine = !program_->Name().empty() ? program_->Name()
                  : !choice_.Name.empty()   ? choice_.Name
                                            : choice_.Program;
  if (outcome == Asked::Failed) {
    fault_.Fault = program_->Fault();
    fault_.Detail = program_->FaultDetail();
    return Outcome::Failed;
  }
  const MoveReading reading = ReadUciMove(program_->Move(), question.Point, chosen_);
  if (reading == MoveReading::Legal) return Outcome::Done;
  fault_.Fault = reading == MoveReading::Illegal ? EngineFault::IllegalMove : EngineFault::Garbage;
  fault_.Detail = TUciEngine::Printable(program_->Move());
  return Outcome::Failed;
}
