/*
 * Reads and writes puzzle files: after a header, one puzzle per line in five tab-separated fields
 * for id, FEN, moves, rating and themes. LoadPuzzles fetches the bytes and ReadPuzzles parses
 * them, playing each puzzle's moves through the rules before accepting it. A malformed line gives
 * up the whole file with an error, while an unusable position or move list only skips that puzzle.
 */
#include "TrainingPuzzles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Coordinates.h"
#include "Fen.h"

namespace training {

namespace {

// The order must follow the Theme enum: ThemeName indexes this array by the enum value and
// ThemeNamed casts the index back.
constexpr std::array<std::string_view, kThemeCount> kThemeNames = {
    "mateIn1",   "mateIn2", "mateIn3",          "mate",         "backRankMate", "fork",
    "pin",       "skewer",  "discoveredAttack", "hangingPiece", "promotion",    "enPassant",
    "sacrifice", "endgame", "defensiveMove",
};

// Ratings outside these are clamped: the choice near the player's rating stays meaningful.
constexpr int kLowestRating = 100;
constexpr int kHighestRating = 3500;

// Empty parts are kept, so "a,,b" gives three parts and an empty text gives one; the result is
// never empty. The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text has to be a number that fits an int: "1500x" is refused for its leftover
// character, and so is an overflow.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The line played out from the start, each move legal where it is made; nothing otherwise.
std::optional<std::vector<rules::Move>> LegalLine(rules::Position position, std::string_view text) {
  // `position` is a copy, advanced move by move so that each word is tested where it is made. An
  // even count would end on the opponent's move and is refused.
  std::vector<rules::Move> line;
  for (const std::string_view word : Split(text, ' ')) {
    const std::optional<rules::Move> move = coord::MoveNamed(word);
    if (!move || !rules::IsLegal(position, move->From, move->To)) return std::nullopt;
    if (move->Promotion != 0 && !rules::IsPromotion(position, move->From, move->To)) return std::nullopt;
    rules::Play(position, *move);
    line.push_back(*move);
  }
  // The line ends with the solver's move.
  if (line.size() % 2 == 0) return std::nullopt;
  return line;
}

// Starts a fresh result, so puzzles read before the bad line are not returned with the error.
PuzzleFile Damaged(int lineNumber) {
  PuzzleFile file;
  file.Error = Message::Of(CORE_TEXT("core", "o arquivo de problemas está danificado (linha %1)"),
                           {Message::Verbatim(std::to_string(lineNumber))});
  return file;
}

}  // namespace

std::string_view ThemeName(Theme theme) { return kThemeNames[static_cast<std::size_t>(theme)]; }

std::optional<Theme> ThemeNamed(std::string_view name) {
  const auto found = std::find(kThemeNames.begin(), kThemeNames.end(), name);
  if (found == kThemeNames.end()) return std::nullopt;
  return static_cast<Theme>(std::distance(kThemeNames.begin(), found));
}

// Themes come out in enum order, and "-" keeps the fifth field from being blank when there are
// none.
std::string WritePuzzle(const Puzzle& puzzle) {
  std::string text = puzzle.Id + '\t' + fen::Write(puzzle.Start) + '\t';
  for (std::size_t i = 0; i < puzzle.Line.size(); ++i) {
    if (i > 0) text += ' ';
    text += coord::MoveName(puzzle.Line[i]);
  }
  text += '\t' + std::to_string(puzzle.Rating) + '\t';
  std::string themes;
  for (int t = 0; t < kThemeCount; ++t) {
    if (!puzzle.Has(static_cast<Theme>(t))) continue;
    if (!themes.empty()) themes += ',';
    themes += ThemeName(static_cast<Theme>(t));
  }
  return text + (themes.empty() ? "-" : themes);
}

PuzzleFile ReadPuzzles(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  if (lines.front() != kPuzzleHeader) return Damaged(1);
  PuzzleFile file;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const int lineNumber = static_cast<int>(i) + 1;
    const std::vector<std::string_view> fields = Split(lines[i], '\t');
    if (fields.size() != 5 || fields[0].empty()) return Damaged(lineNumber);
    const std::optional<int> rating = Number(fields[3]);
    if (!rating) return Damaged(lineNumber);
    Puzzle puzzle;
    puzzle.Id = std::string(fields[0]);
    puzzle.Rating = std::clamp(*rating, kLowestRating, kHighestRating);
    if (fields[4] != "-") {
      // A theme this program does not know is passed over: a newer file may name more.
      for (const std::string_view name : Split(fields[4], ',')) {
        if (const std::optional<Theme> theme = ThemeNamed(name)) puzzle.Add(*theme);
      }
    }
    const fen::ReadResult start = fen::Read(fields[1]);
    std::optional<std::vector<rules::Move>> line;
    // Moves can only be tested from a position that was read, so a bad FEN leaves `line` empty and
    // takes the same skip as an illegal move.
    if (start.Ok) line = LegalLine(start.Setup.Position, fields[2]);
    if (!line) {
      ++file.Skipped;
      continue;
    }
    puzzle.Start = start.Setup;
    puzzle.Line = std::move(*line);
    file.Puzzles.push_back(std::move(puzzle));
  }
  return file;
}

PuzzleFile LoadPuzzles(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    PuzzleFile file;
    file.Error = Message::Of(CORE_TEXT("core", "não foi possível ler o arquivo de problemas %1"),
                             {Message::Verbatim(path)});
    return file;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The temporary string lives until ReadPuzzles returns, which covers the views used while
  // parsing.
  return ReadPuzzles(text.str());
}

// Stalemate has no legal move either; the attack on the king is what tells mate from it.
bool IsMate(const rules::Position& position) {
  return !rules::HasLegalMove(position) && rules::KingAttacked(position.Board, position.WhiteToMove);
}

}  // namespace training
