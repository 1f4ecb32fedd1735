#include "PgnNotes.h"

#include <charconv>
#include <cstdlib>

#include "GameClockText.h"

namespace pgn {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

/// A whole text of decimal digits as a number; nothing for anything else (a sign included: the
/// caller reads the one sign a field may have) or an absurd length.
std::optional<std::int64_t> Digits(std::string_view text) {
  if (text.empty() || text.size() > 9 || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void AppendText(std::string& to, std::string_view text) {
  const std::string single = SingleBlanks(text);
  if (single.empty()) return;
  if (!to.empty()) to += ' ';
  to += single;
}

/// Reads one command ("%eval 0.35" without its brackets) into the notes; false when it is not
/// one of ours or cannot be read.
bool TakeCommand(std::string_view command, MoveNotes& notes) {
  const std::size_t blank = command.find_first_of(" \t\r\n");
  if (blank == std::string_view::npos) return false;
  const std::string_view name = command.substr(0, blank);
  const std::string argument = SingleBlanks(command.substr(blank));
  if (name == "%eval") {
    // A depth may follow after a comma ("0.35,20"); the evaluation is what counts.
    const std::optional<Evaluation> eval = ReadEval(std::string_view(argument).substr(0, argument.find(',')));
    if (eval) notes.Eval = eval;
    return eval.has_value();
  }
  if (name == "%reason") {
    notes.Reason = argument;
    return !argument.empty();
  }
  if (name == "%clk") {
    const std::optional<chessclock::Milliseconds> clock = chessclock::ReadClockText(argument);
    if (clock) notes.ClockMs = clock->count();
    return clock.has_value();
  }
  return false;
}

}  // namespace

std::string Joined(std::string_view first, std::string_view second, std::string_view third) {
  std::string text(first);
  text += second;
  text += third;
  return text;
}

std::string GlyphText(int glyph) { return Joined("$", std::to_string(glyph)); }

std::string SingleBlanks(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (IsBlank(c)) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

void TakeComment(std::string_view comment, MoveNotes& notes) {
  std::string rest;
  std::size_t at = 0;
  while (at < comment.size()) {
    const std::size_t first = comment.find("[%", at);
    const std::size_t close = first == std::string_view::npos ? first : comment.find(']', first);
    if (close == std::string_view::npos) break;
    // A "[%" the text leaves open is text, not the start of the command after it: the command
    // is the one opened last before the "]", so a stray bracket never hides the notes after it.
    const std::size_t open = comment.rfind("[%", close);
    rest.append(comment.substr(at, open - at));
    if (!TakeCommand(comment.substr(open + 1, close - open - 1), notes))
      rest.append(comment.substr(open, close + 1 - open));
    rest += ' ';
    at = close + 1;
  }
  if (at < comment.size()) rest.append(comment.substr(at));
  AppendText(notes.After, rest);
}

std::string CommentAfter(const MoveNotes& notes) {
  std::string text = notes.After;
  if (notes.Eval) AppendText(text, Joined("[%eval ", EvalText(*notes.Eval), "]"));
  if (notes.ClockMs)
    AppendText(text, Joined("[%clk ", chessclock::ClockText(chessclock::Milliseconds{*notes.ClockMs}), "]"));
  // The command ends at the first "]": the reason is written without any.
  std::string reason = notes.Reason;
  std::erase(reason, ']');
  if (!SingleBlanks(reason).empty()) AppendText(text, Joined("[%reason ", reason, "]"));
  return text;
}

std::string EvalText(const Evaluation& eval) {
  if (eval.Mate) return Joined("#", std::to_string(eval.Value));
  const int magnitude = std::abs(eval.Value);
  const int hundredths = magnitude % 100;
  return std::string(eval.Value < 0 ? "-" : "") + std::to_string(magnitude / 100) +
         (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths);
}

std::optional<Evaluation> ReadEval(std::string_view text) {
  Evaluation eval;
  if (!text.empty() && text.front() == '#') {
    eval.Mate = true;
    text.remove_prefix(1);
  }
  const bool negative = !text.empty() && text.front() == '-';
  if (negative || (!text.empty() && text.front() == '+')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (eval.Mate && point != std::string_view::npos) return std::nullopt;
  const std::optional<std::int64_t> units = whole.empty() && !fraction.empty() ? 0 : Digits(whole);
  if (!units || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
  std::int64_t value = *units;
  if (!eval.Mate) {
    // Pawns to centipawns; digits beyond the hundredths are dropped.
    fraction = fraction.substr(0, 2);
    const std::optional<std::int64_t> hundredths = fraction.empty() ? 0 : Digits(fraction);
    if (!hundredths || value > 100000) return std::nullopt;
    value = value * 100 + *hundredths * (fraction.size() == 1 ? 10 : 1);
  }
  eval.Value = static_cast<int>(negative ? -value : value);
  return eval;
}

}  // namespace pgn
