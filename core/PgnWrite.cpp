// Writing a game in export form, and the counters of a game's positions.

#include <algorithm>
#include <array>

#include "Pgn.h"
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

/// Adds words to lines of fewer than 80 characters, a blank between two of a line.
class LineFiller {
 public:
  explicit LineFiller(std::string& out) : out_(out) {}
  void Add(std::string_view word) {
    if (length_ > 0 && length_ + 1 + word.size() > kLineLimit) {
      out_ += '\n';
      length_ = 0;
    }
    if (length_ > 0) {
      out_ += ' ';
      ++length_;
    }
    out_ += word;
    length_ += word.size();
  }

 private:
  std::string& out_;
  std::size_t length_ = 0;
};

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
  rules::Position position = game.Start.Position;
  int number = game.Start.FullMoveNumber;
  for (std::size_t i = 0; i < game.Moves.size(); ++i) {
    // A move number stays on the line of its move.
    std::string prefix;
    if (position.WhiteToMove)
      prefix = std::to_string(number) + ". ";
    else if (i == 0)
      prefix = std::to_string(number) + "... ";
    line.Add(prefix + san::Write(position, game.Moves[i]));
    if (!position.WhiteToMove) ++number;
    rules::Play(position, game.Moves[i]);
  }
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
