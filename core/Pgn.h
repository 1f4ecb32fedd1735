#pragma once
// Whole games in portable game notation (PGN), the text form chess programs and databases
// exchange games in: tag pairs ([White "..."]) followed by the moves in algebraic notation.
// Text in, games out; a game in, text out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fen.h"
#include "MoveRules.h"

namespace pgn {

struct Tag {
  std::string Name;
  std::string Value;
  bool operator==(const Tag&) const = default;
};
using TagList = std::vector<Tag>;

/// The value of the first tag of that name, or an empty text.
std::string TagValue(const TagList& tags, std::string_view name);
/// Replaces the value of the tag of that name, or adds the tag at the end.
void SetTag(TagList& tags, std::string_view name, std::string value);

/// The result tokens: white won, black won, drawn, and a game still in progress.
inline constexpr std::string_view kResults[] = {"1-0", "0-1", "1/2-1/2", "*"};
bool IsResult(std::string_view token);

/// A program's judgement of a position, from white's side: centipawns, or the moves to mate
/// (positive when white mates, negative when black does).
struct Evaluation {
  bool Mate = false;
  int Value = 0;
  bool operator==(const Evaluation&) const = default;
};

/// The highest numeric annotation glyph ("$255"); "$1" to "$6" are the marks "!", "?", "!!",
/// "??", "!?" and "?!".
inline constexpr int kMaxGlyph = 255;

struct Line;

/// What was written about one move: comments, glyphs, the evaluation and clock commands of its
/// comment, and the other moves that could have been played instead.
struct MoveNotes {
  std::string Before;                   // a comment standing before the move
  std::string After;                    // the comment after it, without the commands below
  std::vector<int> Glyphs;              // in the order written
  std::optional<Evaluation> Eval;       // "[%eval 0.35]", "[%eval #-3]"
  std::optional<std::int64_t> ClockMs;  // "[%clk 0:04:51]": the mover's time left after it
  std::string Reason;                   // "[%reason perde a dama]": why the review marked it
  std::vector<Line> Variations;         // alternatives, each from the position before the move
  bool operator==(const MoveNotes&) const;
};

/// A sequence of moves with the notes of each (no notes, or one entry per move).
struct Line {
  std::vector<rules::Move> Moves;
  std::vector<MoveNotes> Notes;
  bool operator==(const Line&) const = default;
};

struct Game {
  TagList Tags;  // as read, in their order; written with the seven standard ones first
  rules::Setup Start;
  std::vector<rules::Move> Moves;  // the main line
  std::vector<MoveNotes> Notes;    // beside Moves: none, or one entry per move
  std::string Result = "*";
};

/// The notes of the main line's move `index`, or nullptr when it has none.
const MoveNotes* NotesOf(const Game& game, std::size_t index);
/// The notes of that move, made room for.
MoveNotes& NotesFor(Game& game, std::size_t index);

/// One game of a text as found there, its moves not yet read.
struct GameText {
  int Number = 0;  // 1 for the first game of the text
  TagList Tags;
  std::string_view MoveText;  // a part of the text given to Split
};

/// The games of a text: the tags of each and where its moves stand. Any text is accepted; a
/// byte-order mark, CR LF line ends, "%" escape lines, comments, variations and empty lines
/// between games are passed over.
std::vector<GameText> Split(std::string_view text);

struct ReadResult {
  bool Ok = false;
  pgn::Game Game;
  /// When not Ok: the message for the user, naming the game, the move number and the move
  /// text ("Lance ilegal no jogo 3, lance 14: Nxe5").
  Message Error;
};

/// Reads the moves of one game with what was written about them: comments, glyphs ("$2", and
/// "!?" marks as glyphs), the evaluation and clock commands, and variations, each checked
/// against its own position; from the position of its FEN tag when it has one. A game of
/// another variant is refused, and so is a comment or variation left open, a variation closed
/// that was never opened, or a glyph beyond $255. Moves after a repetition or with too little
/// material to mate are read like any other.
ReadResult Read(const GameText& text);

/// What makes a game one of another variant: its variant's name ("Antichess"), or the castling
/// of a Chess960 start; no message for a game of chess.
Message OtherVariant(const TagList& tags);
/// Why a game of another variant is refused, as Read refuses it ("Variante não suportada no
/// jogo 2: Antichess"), read from its tags alone; no message for a game of chess.
Message VariantRefusal(const GameText& text);

/// Every game of a text, or the error of the first game that cannot be read.
struct FileResult {
  std::vector<Game> Games;
  Message Error;
};
FileResult ReadAll(std::string_view text);

/// The game in export form: the seven standard tags in their order (the Result tag from the
/// game's result), SetUp and FEN when it does not start from the initial position, the other
/// tags by name, an empty line, the numbered moves with their comments in braces, glyphs as
/// "$n" and variations in parentheses, in lines of fewer than 80 characters ending with the
/// result, and an empty line. The moves must be legal.
std::string Write(const Game& game);

/// The position, with its counters, after the first `halfMoves` moves of the game.
rules::Setup SetupAfter(const Game& game, std::size_t halfMoves);

}  // namespace pgn
