#pragma once
// The tactics puzzles shipped with the program: one puzzle a line of a text file, read into
// positions and lines the training can play. The file starts with its header line; each puzzle
// line holds five fields split by tabs:
//
//   id  FEN  line  rating  themes
//
// The FEN is the position the solver moves in (the opponent has just gone wrong), the line its
// moves in coordinate form ("e2e4", "e7e8q") split by blanks: the solver's move, the opponent's
// reply, and so on, ending with a move of the solver. The themes are names split by commas
// ("-" for none). A file that is not one of these (no header, a line of other fields) is
// damaged and left out whole; a puzzle whose position cannot arise or whose line is not legal
// is skipped and counted, and the others are kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Message.h"
#include "MoveRules.h"

namespace training {

/// The first line of a puzzle file.
inline constexpr std::string_view kPuzzleHeader = "zarquel-puzzles 1";

/// What a puzzle's solution shows, each checked on the solution line when the puzzle was made.
enum class Theme : std::uint8_t {
  MateIn1,
  MateIn2,
  MateIn3,
  Mate,  // a forced mate of any length
  BackRankMate,
  Fork,
  Pin,
  Skewer,
  DiscoveredAttack,
  HangingPiece,
  Promotion,
  EnPassant,
  Sacrifice,
  Endgame,
  DefensiveMove,
};
inline constexpr int kThemeCount = static_cast<int>(Theme::DefensiveMove) + 1;

/// The theme's name in the file ("mateIn2", "backRankMate").
std::string_view ThemeName(Theme theme);
/// The theme of a name; nothing for another name.
std::optional<Theme> ThemeNamed(std::string_view name);

struct Puzzle {
  std::string Id;
  rules::Setup Start;             // the solver to move
  std::vector<rules::Move> Line;  // solver, opponent, ..., solver
  int Rating = 1500;
  std::uint32_t Themes = 0;  // bit (1 << Theme)

  bool Has(Theme theme) const { return (Themes & (1u << static_cast<unsigned>(theme))) != 0; }
  void Add(Theme theme) { Themes |= 1u << static_cast<unsigned>(theme); }
  /// The solver's moves in the line.
  int SolverMoves() const { return static_cast<int>(Line.size() + 1) / 2; }
};

/// The puzzle as a line of the file (without the line break).
std::string WritePuzzle(const Puzzle& puzzle);

struct PuzzleFile {
  std::vector<Puzzle> Puzzles;
  int Skipped = 0;  // puzzles left out for an impossible position or an illegal line
  /// Why the whole file was left out; empty when it was read.
  Message Error;
  bool Ok() const { return Error.Empty(); }
};

/// Reads the text of a puzzle file.
PuzzleFile ReadPuzzles(std::string_view text);
/// Reads the puzzle file at `path`; a file that cannot be read is an error like a damaged one.
PuzzleFile LoadPuzzles(const std::string& path);

/// Whether the side to move is mated in the position.
bool IsMate(const rules::Position& position);

}  // namespace training
