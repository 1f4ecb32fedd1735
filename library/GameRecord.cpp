// The summary of a game from what the window says and what the game itself shows.

#include "GameRecord.h"

#include <algorithm>
#include <charconv>

#include "ReviewMarks.h"

namespace library {
namespace {

// Condenses a parsed game and its replay into one flat summary, and packs the tags that have no
// place there into a single string and back. The summary is filled in a fixed order: tags first,
// then the outcome, which the ending depends on, then the human's colour, which picks the side
// whose level and rating are read, and last the opening, from which the family is derived. Facts
// handed in by the caller win over what the tags and moves show.
constexpr std::string_view kRoster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};
constexpr char kNameEnd = '\x1F';
constexpr char kTagEnd = '\x1E';

// Tags such as WhiteElo or ECO are not listed, so they go into the packed text even though the
// summary reads them too.
bool HasOwnColumn(std::string_view name) {
  return std::find(std::begin(kRoster), std::end(kRoster), name) != std::end(kRoster) || name == "SetUp" ||
         name == "FEN";
}

/// A whole number of one to four digits, else 0.
int RatingOf(std::string_view text) {
  int value = 0;
  if (text.empty() || text.size() > 4) return 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is no digit, so "14a" is refused by the end check
  // and "-140" by the sign check; four characters at most cannot overflow.
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

/// The level in the name the program plays under ("Zarquel (Mestre)" is "Mestre"); another
/// program's name is its own level.
std::string LevelIn(const std::string& name) {
  static constexpr std::string_view kProgram = "Zarquel (";
  // "Zarquel (Mestre)" has 16 characters: less the 9 of the prefix and the closing parenthesis, 6
  // remain. A name passing both tests has at least 10, so the length never goes below zero.
  if (name.starts_with(kProgram) && name.ends_with(')'))
    return name.substr(kProgram.size(), name.size() - kProgram.size() - 1);
  return name;
}

// The order of the tests matters: the tag comes first because the board cannot show a fallen flag,
// and a decisive result counts as a resignation only once mate has been ruled out.
Ending EndingOf(const pgn::Game& game, const Replay& replay, Result outcome) {
  std::string termination = pgn::TagValue(game.Tags, "Termination");
  std::transform(termination.begin(), termination.end(), termination.begin(),
                 [](char c) { return rules::LowerLetter(c); });
  if (termination == "time forfeit") return Ending::Flag;
  if (termination == "abandoned") return Ending::Abandoned;
  if (outcome == Result::Unknown) return Ending::Unknown;
  const rules::Position& final = replay.Final;
  if (!rules::HasLegalMove(final))
    return rules::KingAttacked(final.Board, final.WhiteToMove) ? Ending::Mate : Ending::Stalemate;
  if (outcome != Result::Draw) return Ending::Resignation;
  // The last key counts itself, so three means the final position stood twice before. The list of
  // keys must not be empty here.
  const bool threefold = std::count(replay.Keys.begin(), replay.Keys.end(), replay.Keys.back()) >= 3;
  // The clock counts half-moves: 100 are fifty moves by each side.
  if (threefold || rules::LacksMatingMaterial(final.Board) ||
      pgn::SetupAfter(game, game.Moves.size()).HalfMoveClock >= 100)
    return Ending::DrawByRule;
  return Ending::AgreedDraw;
}

/// The deepest named position while the game follows the book's lines.
const openings::Opening* OpeningOf(const pgn::Game& game, const openings::Book& book) {
  rules::Position position = game.Start.Position;
  const openings::Opening* named = book.Find(position);
  for (const rules::Move& move : game.Moves) {
    rules::Play(position, move);
    // The walk ends at the first position off the book, so a later return to a known position is
    // not noticed.
    if (!book.OnLine(position)) break;
    if (const openings::Opening* found = book.Find(position)) named = found;
  }
  return named;
}

void CountMarks(const pgn::Game& game, GameSummary& summary) {
  const bool whiteStarts = game.Start.Position.WhiteToMove;
  for (std::size_t i = 0; i < game.Notes.size(); ++i) {
    // When Black starts, note 0 is Black's and note 1 White's.
    Marks& marks = (i % 2 == 0) == whiteStarts ? summary.WhiteMarks : summary.BlackMarks;
    for (const int glyph : game.Notes[i].Glyphs) {
      if (glyph == review::GlyphOf(review::Mark::Inaccuracy)) ++marks.Inaccuracies;
      if (glyph == review::GlyphOf(review::Mark::Mistake)) ++marks.Mistakes;
      if (glyph == review::GlyphOf(review::Mark::Blunder)) ++marks.Blunders;
    }
  }
}

}  // namespace

GameSummary Summarise(const pgn::Game& game, const Replay& replay, const GameFacts& given,
                      const openings::Book* book) {
  GameSummary summary;
  // Same order as kRoster, whose seventh name, Result, is left to Outcome.
  std::string* const roster[] = {&summary.Event, &summary.Site,  &summary.Date,
                                 &summary.Round, &summary.White, &summary.Black};
  for (std::size_t i = 0; i < std::size(roster); ++i) *roster[i] = pgn::TagValue(game.Tags, kRoster[i]);
  summary.Elo = {RatingOf(pgn::TagValue(game.Tags, "WhiteElo")),
                 RatingOf(pgn::TagValue(game.Tags, "BlackElo"))};
  summary.Outcome = ResultOf(game.Result);
  // The argument of value_or is evaluated even when the ending is given, so the replay must be
  // usable in either case.
  summary.HowEnded = given.HowEnded.value_or(EndingOf(game, replay, summary.Outcome));

  const bool humanWhite = summary.White == kHumanName, humanBlack = summary.Black == kHumanName;
  // Exactly one side must bear the human's name; with both or neither the colour stays None, and
  // level and rating stay unset.
  summary.Human = given.Human.value_or(humanWhite != humanBlack ? (humanWhite ? Colour::White : Colour::Black)
                                                                : Colour::None);
  if (summary.Human != Colour::None) {
    const bool computerWhite = summary.Human == Colour::Black;
    summary.Level = given.Level.value_or(LevelIn(computerWhite ? summary.White : summary.Black));
    int& computerElo = computerWhite ? summary.Elo.White : summary.Elo.Black;
    // Level "1400" gives 1400; "Mestre" reads as 0 and falls back to the Elo tag.
    summary.Rating =
        given.Rating.value_or(RatingOf(summary.Level) != 0 ? RatingOf(summary.Level) : computerElo);
    if (computerElo == 0) computerElo = summary.Rating;
  }
  summary.Accuracy = given.Accuracy;

  summary.Eco = pgn::TagValue(game.Tags, "ECO");
  summary.Opening = pgn::TagValue(game.Tags, "Opening");
  // Either tag alone keeps the book out, so the two never come from different sources.
  if (summary.Eco.empty() && summary.Opening.empty() && book != nullptr) {
    if (const openings::Opening* named = OpeningOf(game, *book)) {
      summary.Eco = named->Eco;
      summary.Opening = named->Name;
    }
  }
  summary.Family = std::string(openings::Family(summary.Opening));
  CountMarks(game, summary);
  summary.Plies = static_cast<int>(game.Moves.size());
  return summary;
}

std::string OtherTagsText(const pgn::TagList& tags) {
  std::string text;
  for (const pgn::Tag& tag : tags) {
    if (HasOwnColumn(tag.Name)) continue;
    text += tag.Name;
    text += kNameEnd;
    // A tag stands on one line: the writer turns control characters into blanks, and so does this.
    for (const char c : tag.Value) text += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    text += kTagEnd;
  }
  return text;
}

pgn::TagList OtherTagsOf(std::string_view text) {
  pgn::TagList tags;
  while (!text.empty()) {
    const std::size_t end = text.find(kTagEnd);
    const std::string_view tag = text.substr(0, end);
    const std::size_t nameEnd = tag.find(kNameEnd);
    // A piece without a name mark is dropped; a last piece without its end mark is still read.
    if (nameEnd != std::string_view::npos)
      tags.push_back({std::string(tag.substr(0, nameEnd)), std::string(tag.substr(nameEnd + 1))});
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return tags;
}

bool HasNotes(const pgn::Game& game) {
  static const pgn::MoveNotes kNone;
  // Notes may hold blank entries, so each is compared with a default one.
  return std::any_of(game.Notes.begin(), game.Notes.end(),
                     [](const pgn::MoveNotes& notes) { return !(notes == kNone); });
}

pgn::TagList RosterTags(const GameSummary& summary) {
  const std::string* const roster[] = {&summary.Event, &summary.Site,  &summary.Date,
                                       &summary.Round, &summary.White, &summary.Black};
  pgn::TagList tags;
  for (std::size_t i = 0; i < std::size(roster); ++i)
    if (!roster[i]->empty()) tags.push_back({std::string(kRoster[i]), *roster[i]});
  return tags;
}

}  // namespace library
