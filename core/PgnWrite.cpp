// Writing a game in export form, and the counters of a game's positions.

#include <algorithm>
#include <array>
#include <utility>

#include "Pgn.h"
#include "PgnNotes.h"
#include "San.h"

namespace pgn {
namespace {

constexpr std::array<std::string_view, 7> kRoster = {"Event", "Site",  "Date",  "Round",
                                                     "White", "Black", "Result"};
constexpr std::size_t kLineLimit = 79;  // movetext lines stay below 80 characters

bool IsRosterOrSetUp(std::string_view name) {
  return std::find(kRoster.begin(), kRoster.end(), name) != kRoster.end() || name == "SetUp" || name == "FEN";
}

/// A tag value between quotes: quotes and backslashes escaped, line breaks and other control
/// characters turned into blanks, since a tag pair stands on one line.
std::string Quoted(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += (static_cast<unsigned char>(c) < 32) ? ' ' : c;
  }
  return quoted + '"';
}

void WriteTag(std::string& out, std::string_view name, std::string_view value) {
  out += '[';
  out += name;
  out += ' ';
  out += Quoted(value);
  out += "]\n";
}

std::string RosterValue(const Game& game, std::string_view name) {
  if (name == "Result") return game.Result;
  const std::string value = TagValue(game.Tags, name);
  if (!value.empty()) return value;
  return name == "Date" ? "????.??.??" : "?";
}

/// Adds words to lines of fewer than 80 characters, a blank between two of a line. An opening
/// parenthesis stays with the word after it, a closing one with the word before it.
class LineFiller {
 public:
  explicit LineFiller(std::string& out) : out_(out) {}
  void Add(std::string_view word) {
    const std::string text = std::exchange(prefix_, {}) + std::string(word);
    if (length_ > 0 && length_ + 1 + text.size() > kLineLimit) {
      out_ += '\n';
      length_ = 0;
    }
    if (length_ > 0) {
      out_ += ' ';
      ++length_;
    }
    out_ += text;
    length_ += text.size();
  }
  void Open() { prefix_ += '('; }
  void Close() {
    // The last word and its parenthesis move to the next line together when they do not fit.
    if (length_ + 1 > kLineLimit) {
      const std::size_t wordStart = out_.find_last_of(" \n") + 1;
      const std::string word = out_.substr(wordStart);
      out_.erase(wordStart);
      if (!out_.empty() && out_.back() == ' ') out_.pop_back();
      out_ += '\n';
      out_ += word;
      length_ = word.size();
    }
    out_ += ')';
    ++length_;
  }
  /// A comment in braces, word by word so that a long one spreads over lines; one holding a
  /// closing brace runs from a semicolon to the end of its line instead.
  void AddComment(std::string_view text) {
    const std::string words = SingleBlanks(text);
    if (words.find('}') != std::string::npos) {
      Add(Joined(";", words));
      out_ += '\n';
      length_ = 0;
      return;
    }
    std::size_t at = 0;
    std::string word = "{";
    while (true) {
      const std::size_t blank = words.find(' ', at);
      word += words.substr(at, blank == std::string::npos ? blank : blank - at);
      if (blank == std::string::npos) break;
      Add(word);
      word.clear();
      at = blank + 1;
    }
    Add(word + "}");
  }

 private:
  std::string& out_;
  std::string prefix_;
  std::size_t length_ = 0;
};

/// Writes a line of moves from its position: each move with its number where one is due, its
/// glyphs, its comment and its variations.
void WriteLine(LineFiller& out, rules::Position position, int number, const std::vector<rules::Move>& moves,
               const std::vector<MoveNotes>& notes) {
  bool numberDue = true;  // at the start, and after a comment or a variation
  for (std::size_t i = 0; i < moves.size(); ++i) {
    static const MoveNotes kNone;
    const MoveNotes& note = i < notes.size() ? notes[i] : kNone;
    if (!note.Before.empty()) {
      out.AddComment(note.Before);
      numberDue = true;
    }
    // A move number stays on the line of its move.
    std::string word;
    if (position.WhiteToMove)
      word = std::to_string(number) + ". ";
    else if (numberDue)
      word = std::to_string(number) + "... ";
    out.Add(word + san::Write(position, moves[i]));
    numberDue = false;
    for (const int glyph : note.Glyphs) out.Add(GlyphText(glyph));
    if (const std::string after = CommentAfter(note); !after.empty()) {
      out.AddComment(after);
      numberDue = true;
    }
    for (const Line& variation : note.Variations) {
      out.Open();
      WriteLine(out, position, number, variation.Moves, variation.Notes);
      out.Close();
      numberDue = true;
    }
    if (!position.WhiteToMove) ++number;
    rules::Play(position, moves[i]);
  }
}

/// Whether a move resets the half-move clock: a pawn move or a capture.
bool IsIrreversible(const rules::Position& position, const rules::Move& move) {
  const char piece = position.Board[static_cast<std::size_t>(SquareNumber(move.From))];
  return piece == 'P' || piece == 'p' ||
         rules::ColorOfLetter(position.Board[static_cast<std::size_t>(SquareNumber(move.To))]) >= 0;
}

}  // namespace

std::string Write(const Game& game) {
  std::string out;
  for (const std::string_view name : kRoster) WriteTag(out, name, RosterValue(game, name));
  if (!(game.Start == rules::Setup{})) {
    WriteTag(out, "SetUp", "1");
    WriteTag(out, "FEN", fen::Write(game.Start));
  }
  TagList others;
  std::copy_if(game.Tags.begin(), game.Tags.end(), std::back_inserter(others),
               [](const Tag& tag) { return !IsRosterOrSetUp(tag.Name); });
  std::stable_sort(others.begin(), others.end(), [](const Tag& a, const Tag& b) { return a.Name < b.Name; });
  for (const Tag& tag : others) WriteTag(out, tag.Name, tag.Value);
  out += '\n';

  LineFiller line(out);
  WriteLine(line, game.Start.Position, game.Start.FullMoveNumber, game.Moves, game.Notes);
  line.Add(game.Result);
  out += "\n\n";
  return out;
}

rules::Setup SetupAfter(const Game& game, std::size_t halfMoves) {
  rules::Setup setup = game.Start;
  for (std::size_t i = 0; i < std::min(halfMoves, game.Moves.size()); ++i) {
    const rules::Move& move = game.Moves[i];
    setup.HalfMoveClock = IsIrreversible(setup.Position, move) ? 0 : setup.HalfMoveClock + 1;
    if (!setup.Position.WhiteToMove) ++setup.FullMoveNumber;
    rules::Play(setup.Position, move);
  }
  return setup;
}

}  // namespace pgn
