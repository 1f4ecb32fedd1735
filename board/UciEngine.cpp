// The conversation with a UCI program: greeting, options, readiness, searches and the end.

#include "UciEngine.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kPoll{20};         // how often a stop is looked for
constexpr std::chrono::milliseconds kStopGrace{1000};  // for the answer to a stop
constexpr std::chrono::milliseconds kQuitGrace{500};   // for the program to end after "quit"
constexpr std::chrono::milliseconds kStartTime{5000};  // for the program to start running
constexpr qint64 kLongestLine = 64 * 1024;             // longer is no UCI output
constexpr std::string::size_type kLongestDetail = 40;  // of an answer quoted to the user

// The word must be the whole line or be followed by a space: "uciok" matches "uciok" but not
// "uciokay".
bool BeginsWithWord(const std::string& line, const char* word) {
  const std::string_view w(word);
  return line.starts_with(w) && (line.size() == w.size() || line[w.size()] == ' ');
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(std::move(w));
  return words;
}

// The whole text must be a number that fits an int. For "12x" the result is false although number
// already holds 12, so callers must go by the result.
bool ReadNumber(const std::string& text, int& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace

TUciEngine::TUciEngine(std::string program) : program_(std::move(program)) {}

// Works byte by byte, so a character of several bytes shows as several question marks. A text of
// 41 bytes is cut to 40 and gets "...".
std::string TUciEngine::Printable(const std::string& text) {
  std::string shown = text.substr(0, kLongestDetail);
  for (char& c : shown)
    if (c < ' ' || c > '~') c = '?';
  return text.size() > kLongestDetail ? shown + "..." : shown;
}

TUciEngine::~TUciEngine() { End(); }

// The program lists its name and options before "uciok"; WaitFor passes those lines to TakeOption,
// so strength_ is filled in before Prepare reads it.
TUciEngine::Outcome TUciEngine::Start(const std::atomic<bool>& stop) {
  process_ = std::make_unique<QProcess>();
  process_->setProgram(QString::fromStdString(program_));  // run directly, with no arguments
  process_->setStandardErrorFile(QProcess::nullDevice());
  process_->start(QIODevice::ReadWrite);
  if (!process_->waitForStarted(static_cast<int>(kStartTime.count()))) return Fail(EngineFault::NotStarted);
  Send("uci");
  return WaitFor("uciok", Clock::now() + kGreetingTime, stop, EngineFault::NotUci);
}

// A negative strength sends no strength option. Otherwise the value is brought into the announced
// range: 3000 against 1320 to 2850 is sent as 2850.
TUciEngine::Outcome TUciEngine::Prepare(int strength, const std::atomic<bool>& stop) {
  const int value = std::clamp(strength, strength_.Min, strength_.Max);
  if (strength >= 0 && strength_.Option == StrengthRange::Kind::Elo) {
    Send("setoption name UCI_LimitStrength value true");
    Send("setoption name UCI_Elo value " + std::to_string(value));
  } else if (strength >= 0 && strength_.Option == StrengthRange::Kind::Skill) {
    Send("setoption name Skill Level value " + std::to_string(value));
  }
  Send("ucinewgame");
  // The answer comes only after the program has worked through the commands before it, so a search
  // does not start on half-applied options.
  Send("isready");
  return WaitFor("readyok", Clock::now() + kReadyTime, stop, EngineFault::Silent);
}

TUciEngine::Outcome TUciEngine::Search(const std::string& position, int moveTime,
                                       const std::atomic<bool>& stop) {
  move_.clear();
  Send(position);
  Send("go movetime " + std::to_string(moveTime));
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(moveTime) + kAnswerMargin;
  const Outcome outcome = WaitFor("bestmove", deadline, stop, EngineFault::Silent);
  if (outcome == Outcome::Stopped) {
    // The program answers a stop with the move it has; that late answer is read and dropped,
    // so the next search does not take it for its own. One that does not answer is ended.
    Send("stop");
    // The caller's stop is already set, and with it ReadLine would return Stopped before the late
    // answer arrived.
    const std::atomic<bool> never{false};
    if (WaitFor("bestmove", Clock::now() + kStopGrace, never, EngineFault::Silent) != Outcome::Done) End();
    return Outcome::Stopped;
  }
  if (outcome != Outcome::Done) return outcome;
  // line_ still holds the line WaitFor matched: "bestmove e2e4 ponder e7e5" gives "e2e4", while a
  // bare "bestmove" is garbage.
  const std::vector<std::string> words = Words(line_);
  if (words.size() < 2) return Fail(EngineFault::Garbage, line_);
  move_ = words[1];
  return Outcome::Done;
}

// A line for a program that is no longer running is dropped silently; the next ReadLine then
// reports the end. The short wait lets QProcess write the buffered bytes out.
void TUciEngine::Send(const std::string& line) {
  if (!process_ || process_->state() != QProcess::Running) return;
  process_->write((line + '\n').c_str());
  process_->waitForBytesWritten(static_cast<int>(kPoll.count()));
}

// The order of the tests matters: a complete line already received is returned before the
// program's end, a stop or the deadline is looked at, so a last answer sent just before exiting
// still counts.
TUciEngine::Read TUciEngine::ReadLine(Clock::time_point deadline, const std::atomic<bool>* stop) {
  for (;;) {
    if (!process_) return Read::Ended;
    if (process_->canReadLine()) {
      // Trimming also removes a carriage return, which would otherwise keep "uciok" from matching.
      line_ = process_->readLine().trimmed().toStdString();
      return Read::Line;
    }
    if (process_->bytesAvailable() > kLongestLine) {
      // One byte more than Printable shows, so that the quoted detail ends in "...".
      line_ = process_->read(kLongestDetail + 1).toStdString();
      return Read::Overlong;
    }
    if (process_->state() == QProcess::NotRunning) return Read::Ended;
    if (stop != nullptr && stop->load()) return Read::Stopped;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Read::TimedOut;
    // Waits in slices of at most kPoll, so a stop is noticed within about 20 ms even when the
    // program says nothing.
    process_->waitForReadyRead(static_cast<int>(std::min(left, kPoll).count()));
  }
}

// Reads until a line begins with the word, offering the others to TakeOption. The deadline is a
// fixed moment that further lines do not put off; lateFault is the fault reported when it passes.
TUciEngine::Outcome TUciEngine::WaitFor(const char* word, Clock::time_point deadline,
                                        const std::atomic<bool>& stop, EngineFault lateFault) {
  for (;;) {
    switch (ReadLine(deadline, &stop)) {
      case Read::Line:
        if (BeginsWithWord(line_, word)) return Outcome::Done;
        TakeOption(line_);
        break;
      case Read::Stopped:
        return Outcome::Stopped;
      case Read::TimedOut:
        return Fail(lateFault);
      case Read::Ended:
        // A program that ends before "uciok" never showed that it speaks UCI; one that ends later
        // has crashed.
        return Fail(lateFault == EngineFault::NotUci ? EngineFault::NotUci : EngineFault::Crashed);
      case Read::Overlong:
        return Fail(EngineFault::Garbage, line_);
    }
  }
}

// Ends the process but keeps name_, fault_ and detail_, which the caller reads afterwards for its
// report.
TUciEngine::Outcome TUciEngine::Fail(EngineFault fault, std::string detail) {
  fault_ = fault;
  detail_ = Printable(detail);
  End();  // a program that failed once is not asked again
  return Outcome::Failed;
}

void TUciEngine::TakeOption(const std::string& line) {
  if (line.starts_with("id name ")) {
    name_ = line.substr(8);
    return;
  }
  if (!BeginsWithWord(line, "option")) return;
  // option name <words> type spin default <n> min <n> max <n>
  const std::vector<std::string> words = Words(line);
  // A name may have several words, so they are joined up to "type": "option name Skill Level type
  // spin default 20 min 0 max 20" gives "Skill Level" with the range 0 to 20.
  std::string optionName;
  int min = 0;
  int max = 0;
  bool spin = false;
  for (std::size_t i = 2; i < words.size() && words[i] != "type"; ++i)
    optionName += (optionName.empty() ? "" : " ") + words[i];
  bool bounded = true;  // a bound that is no number leaves the option unused
  for (std::size_t i = 1; i + 1 < words.size(); ++i) {
    const std::string& value = words[i + 1];
    if (words[i] == "type") spin = value == "spin";
    if (words[i] == "min") bounded = bounded && ReadNumber(value, min);
    if (words[i] == "max") bounded = bounded && ReadNumber(value, max);
  }
  // A reversed range is refused here because std::clamp in Prepare needs min no greater than max.
  if (!spin || !bounded || min > max) return;
  using enum StrengthRange::Kind;
  // Elo wins in whichever order the two are announced: it replaces a Skill range, and a later
  // Skill Level does not replace it.
  if (optionName == "UCI_Elo") strength_ = {Elo, min, max};
  if (optionName == "Skill Level" && strength_.Option != Elo) strength_ = {Skill, min, max};
}

// Does nothing once process_ is gone, so it may follow a Fail that has already ended the program.
// A program still running after "quit" and the grace time is killed, and the second wait lets it
// finish before the QProcess is destroyed.
void TUciEngine::End() {
  if (!process_) return;
  if (process_->state() != QProcess::NotRunning) {
    Send("quit");
    if (!process_->waitForFinished(static_cast<int>(kQuitGrace.count()))) {
      process_->kill();
      process_->waitForFinished(static_cast<int>(kQuitGrace.count()));
    }
  }
  process_.reset();
}
