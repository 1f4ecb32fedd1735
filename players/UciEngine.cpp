// The conversation with a UCI program: greeting, options, readiness, searches and the end.

#include "UciEngine.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "Words.h"

namespace {

constexpr std::chrono::milliseconds kPoll{20};              // how often a stop is looked for
constexpr std::chrono::milliseconds kStopGrace{1000};       // for the answer to a stop
constexpr std::chrono::milliseconds kQuitGrace{500};        // for the program to end after "quit"
constexpr std::string::size_type kLongestLine = 64 * 1024;  // longer is no UCI output
constexpr std::string::size_type kLongestDetail = 40;       // of an answer quoted to the user

bool BeginsWithWord(const std::string& line, const char* word) {
  const std::string_view w(word);
  return line.starts_with(w) && (line.size() == w.size() || line[w.size()] == ' ');
}

/// A line without the blanks and carriage return around it.
std::string Trimmed(const std::string& line) {
  const std::string::size_type first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool ReadNumber(const std::string& text, int& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace

TUciEngine::TUciEngine(std::string program) : program_(std::move(program)) {}

std::string TUciEngine::Printable(const std::string& text) {
  std::string shown = text.substr(0, kLongestDetail);
  for (char& c : shown)
    if (c < ' ' || c > '~') c = '?';
  return text.size() > kLongestDetail ? shown + "..." : shown;
}

TUciEngine::~TUciEngine() { End(); }

TUciEngine::Outcome TUciEngine::Start(const std::atomic<bool>& stop) {
  process_ = std::make_unique<TChildProcess>();
  if (!process_->Start(program_)) return Fail(EngineFault::NotStarted);
  Send("uci");
  return WaitFor("uciok", Clock::now() + kGreetingTime, stop, EngineFault::NotUci);
}

TUciEngine::Outcome TUciEngine::Prepare(int strength, const std::atomic<bool>& stop) {
  const int value = std::clamp(strength, strength_.Min, strength_.Max);
  if (strength >= 0 && strength_.Option == StrengthRange::Kind::Elo) {
    Send("setoption name UCI_LimitStrength value true");
    Send("setoption name UCI_Elo value " + std::to_string(value));
  } else if (strength >= 0 && strength_.Option == StrengthRange::Kind::Skill) {
    Send("setoption name Skill Level value " + std::to_string(value));
  }
  Send("ucinewgame");
  Send("isready");
  return WaitFor("readyok", Clock::now() + kReadyTime, stop, EngineFault::Silent);
}

TUciEngine::Outcome TUciEngine::Search(const std::string& position, const std::string& go,
                                       std::chrono::milliseconds answerWithin, const std::atomic<bool>& stop,
                                       const std::function<void(const std::string&)>& hear) {
  move_.clear();
  Send(position);
  Send(go);
  const Clock::time_point deadline = Clock::now() + answerWithin + kAnswerMargin;
  const Outcome outcome = AwaitAnswer(deadline, stop, [&hear](const std::string& line) {
    hear(line);
    return true;
  });
  if (outcome != Outcome::Done) return outcome;
  const std::vector<std::string> words = text::Words(line_);
  if (words.size() < 2) return Fail(EngineFault::Garbage, line_);
  move_ = words[1];
  return Outcome::Done;
}

TUciEngine::Outcome TUciEngine::Analyse(const std::string& position, int lines, int moveTime,
                                        const std::atomic<bool>& stop,
                                        const std::function<bool(const std::string&)>& hear) {
  move_.clear();
  // A program without several lines ignores the option, as UCI asks of unknown ones.
  Send("setoption name MultiPV value " + std::to_string(std::max(1, lines)));
  Send(position);
  Send(moveTime > 0 ? "go movetime " + std::to_string(moveTime) : std::string("go infinite"));
  // Open-ended: only a stop ends the wait (a day stands for "never").
  const auto budget = moveTime > 0 ? std::chrono::milliseconds(moveTime) + kAnswerMargin
                                   : std::chrono::milliseconds(std::chrono::hours(24));
  return AwaitAnswer(Clock::now() + budget, stop, hear);
}

TUciEngine::Outcome TUciEngine::AwaitAnswer(Clock::time_point deadline, const std::atomic<bool>& stop,
                                            const std::function<bool(const std::string&)>& hear) {
  const Outcome outcome = WaitFor("bestmove", deadline, stop, EngineFault::Silent, &hear);
  if (outcome == Outcome::Stopped) {
    // The program answers a stop with the move it has. Nobody waits for it here: the board may
    // be going away, and a program that ignores the stop would hold it up.
    Send("stop");
    answerOwed_ = true;
  }
  return outcome;
}

bool TUciEngine::Settle(const std::atomic<bool>& stop) {
  const Clock::time_point deadline = Clock::now() + kStopGrace;
  while (answerOwed_) {
    const Read read = ReadLine(deadline, &stop);
    if (read == Read::Stopped) return false;
    if (read != Read::Line) {
      End();
      return false;
    }
    if (BeginsWithWord(line_, "bestmove")) answerOwed_ = false;
  }
  return Running();
}

void TUciEngine::Send(const std::string& line) {
  if (process_) process_->Write(line + '\n');  // a program gone shows when its answer is read
}

TUciEngine::Read TUciEngine::ReadLine(Clock::time_point deadline, const std::atomic<bool>* stop) {
  for (;;) {
    const std::string::size_type end = output_.find('\n');
    if (end != std::string::npos) {
      line_ = Trimmed(output_.substr(0, end));
      output_.erase(0, end + 1);
      return Read::Line;
    }
    if (output_.size() > kLongestLine) {
      line_ = output_.substr(0, kLongestDetail + 1);
      return Read::Overlong;
    }
    if (!process_ || outputClosed_) return Read::Ended;
    if (stop != nullptr && stop->load()) return Read::Stopped;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Read::TimedOut;
    if (process_->Read(output_, std::min(left, kPoll)) == TChildProcess::Output::Closed) outputClosed_ = true;
  }
}

TUciEngine::Outcome TUciEngine::WaitFor(const char* word, Clock::time_point deadline,
                                        const std::atomic<bool>& stop, EngineFault lateFault,
                                        const std::function<bool(const std::string&)>* hear) {
  for (;;) {
    switch (ReadLine(deadline, &stop)) {
      case Read::Line:
        if (BeginsWithWord(line_, word)) return Outcome::Done;
        if (hear != nullptr && BeginsWithWord(line_, "info") && !(*hear)(line_))
          return Fail(EngineFault::Garbage, line_);
        TakeOption(line_);
        break;
      case Read::Stopped:
        return Outcome::Stopped;
      case Read::TimedOut:
        return Fail(lateFault);
      case Read::Ended:
        return Fail(lateFault == EngineFault::NotUci ? EngineFault::NotUci : EngineFault::Crashed);
      case Read::Overlong:
        return Fail(EngineFault::Garbage, line_);
    }
  }
}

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
  const std::vector<std::string> words = text::Words(line);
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
  if (!spin || !bounded || min > max) return;
  using enum StrengthRange::Kind;
  if (optionName == "UCI_Elo") strength_ = {Elo, min, max};
  if (optionName == "Skill Level" && strength_.Option != Elo) strength_ = {Skill, min, max};
}

void TUciEngine::End() {
  if (!process_) return;
  Send("quit");
  TChildProcess::EndInBackground(std::move(process_), kQuitGrace);
}
