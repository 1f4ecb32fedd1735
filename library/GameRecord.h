#pragma once
// What the library keeps of a game beside its moves: the players, the date, the result and how
// the game ended, the opening, the human's colour and the computer's level and rating, the
// review's marks and accuracy. Taken from what the window knows of the game, and otherwise read
// from the game's own tags and moves; and the game rebuilt from what was kept. Plain C++.

#include <optional>
#include <string>

#include "Openings.h"
#include "Pgn.h"
#include "PositionIndex.h"

namespace library {

/// The colour the human played; None when no human played or it is not known.
enum class Colour : std::uint8_t { None, White, Black };

/// How a game ended.
enum class Ending : std::uint8_t {
  Unknown,     // not over, or the file does not say
  Mate,        // the side to move is mated
  Stalemate,   // the side to move has no move and is not in check
  DrawByRule,  // a third repetition, fifty moves without a capture or pawn move, or too little material
  Flag,        // a clock ran out ("time forfeit")
  Resignation,
  AgreedDraw,
  Abandoned,  // left unfinished for good
};

/// What the window knows of a game that its tags do not say; what is left unset is read from
/// the game.
struct GameFacts {
  std::optional<Colour> Human;
  std::optional<std::string> Level;  // "Mestre", "1400", or an installed program's name
  std::optional<int> Rating;         // the computer's rating at that level
  std::optional<double> Accuracy;    // the human's, from the review
  std::optional<Ending> HowEnded;
};

/// The marks the review gave one side's moves (glyphs $6, $2 and $4).
struct Marks {
  int Inaccuracies = 0;
  int Mistakes = 0;
  int Blunders = 0;
  bool operator==(const Marks&) const = default;
};

/// A game as the library's list holds it.
struct GameSummary {
  std::string Event, Site, Date, Round, White, Black;  // the tags, empty when absent
  Ratings Elo;                                         // the tags, or the computer's rating
  Result Outcome = Result::Unknown;
  Ending HowEnded = Ending::Unknown;
  std::string Eco, Opening, Family;  // from the tags, else from the book; empty when unnamed
  Colour Human = Colour::None;
  std::string Level;
  int Rating = 0;  // 0 when unknown
  std::optional<double> Accuracy;
  Marks WhiteMarks, BlackMarks;
  int Plies = 0;
};

/// The name the program writes for the human player in its game files, in every language.
inline constexpr std::string_view kHumanName = "Humano";

/// The summary of a game: `given` first, the rest read from the game (the human is the player
/// named kHumanName, the level what stands in parentheses after the program's name, the rating
/// a level of digits or the computer's Elo tag) and from its replay (mate, stalemate and the
/// drawing rules); the opening from its tags, or the deepest named position while the game
/// follows the book's lines when neither ECO nor Opening is given.
GameSummary Summarise(const pgn::Game& game, const Replay& replay, const GameFacts& given,
                      const openings::Book* book);

/// The tags without a column of their own (all but the roster, SetUp and FEN), in one text,
/// and back.
std::string OtherTagsText(const pgn::TagList& tags);
pgn::TagList OtherTagsOf(std::string_view text);

/// Whether anything was written about the game's moves (comments, glyphs, evaluations, clocks,
/// variations): such a game is kept as a whole in its written form.
bool HasNotes(const pgn::Game& game);

/// The roster tags of a summary, in their order, without the empty ones.
pgn::TagList RosterTags(const GameSummary& summary);

}  // namespace library
